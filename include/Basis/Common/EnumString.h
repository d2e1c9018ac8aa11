#pragma once

#include <QMap>
#include <QString>
#include <QtGlobal>

// Maps enumeration values to their registered names and back.
// A specialisation of EnumString<E>::RegisterEnumerators() calls RegisterEnumerator
// once per value; registration runs once, on first use, from whichever thread comes first.
template <class Derived, class EnumType>
class EnumStringBase
{
public:
    using AssocMap = QMap<QString, EnumType>;

    static const AssocMap& GetMap()
    {
        // Thread-safe static initialisation: every caller waits until registration is complete.
        static const bool bRegistered = RegisterAll();
        Q_UNUSED(bRegistered);
        return Storage();
    }

    static void RegisterEnumerator(EnumType value, const QString& name)
    {
        AssocMap& map = Storage();
        const bool bRegistered = !map.contains(name);
        Q_ASSERT_X(bRegistered, "EnumStringBase::RegisterEnumerator", "bRegistered");
        if (bRegistered)
            map.insert(name, value);
    }

    static bool To(EnumType& value, const QString& name)
    {
        const AssocMap& map = GetMap();
        const auto it = map.constFind(name);
        if (it == map.constEnd())
            return false;
        value = it.value();
        return true;
    }

    // The name of the value when exactly one name carries it, else an empty text.
    static const QString& From(EnumType value)
    {
        const AssocMap& map = GetMap();
        const QString* found = nullptr;
        for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
            if (it.value() != value)
                continue;
            if (found)
                return Dummy();
            found = &it.key();
        }
        return found ? *found : Dummy();
    }

private:
    static AssocMap& Storage()
    {
        static AssocMap assocMap;
        return assocMap;
    }

    static bool RegisterAll()
    {
        Derived::RegisterEnumerators();
        Q_ASSERT_X(!Storage().empty(), "EnumStringBase::GetMap", "!assocMap.empty()");
        return true;
    }

    static const QString& Dummy()
    {
        static const QString dummy;
        return dummy;
    }
};

template <class EnumType>
class EnumString : public EnumStringBase<EnumString<EnumType>, EnumType>
{
public:
    static void RegisterEnumerators();
};
