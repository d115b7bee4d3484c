#pragma once

#include <mutex>
#include <utility>

/// A value whose every read and write is atomic as a whole; for fields that one
/// thread writes while another reads (strings, object handles).
template <class T>
class Locked
{
public:
    Locked() = default;
    explicit Locked(T value) : value(std::move(value)) {}
    Locked(const Locked &other) : value(other.get()) {}
    Locked &operator=(const Locked &other)
    {
        if (this != &other)
            set(other.get());
        return *this;
    }

    T get() const
    {
        std::lock_guard lock(mutex);
        return value;
    }
    void set(T newValue)
    {
        std::lock_guard lock(mutex);
        value = std::move(newValue);
    }

private:
    mutable std::mutex mutex;
    T value{};
};
