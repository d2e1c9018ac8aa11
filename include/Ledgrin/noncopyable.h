#pragma once

namespace Database {
namespace noncopyable_ {

// Private base of classes whose objects must not be copied.
class noncopyable {
public:
    noncopyable(const noncopyable&) = delete;
    noncopyable& operator=(const noncopyable&) = delete;

protected:
    noncopyable() = default;
    ~noncopyable() = default;
};

} // namespace noncopyable_
} // namespace Database
