#pragma once

class CSerializationInfo;

// An object that writes itself into a serialization tree and reads itself back from one.
class ISerializable
{
public:
    virtual ~ISerializable() = default;
    virtual void GetObjectData(CSerializationInfo& info) = 0;
    virtual void SetObjectData(CSerializationInfo& info) = 0;
};
