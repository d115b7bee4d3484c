#pragma once

#include <atomic>
#include <thread>
#include <utility>

/// A value whose every read and write is atomic as a whole; for fields that one
/// thread writes while another reads (strings, object handles). The lock is a
/// one-byte spin lock held only for a copy: entries are many and small.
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
        Guard guard(flag);
        return value;
    }
    void set(T newValue)
    {
        Guard guard(flag);
        std::swap(value, newValue);
    } // the old value is released after the lock

private:
    struct Guard
    {
        explicit Guard(std::atomic_flag &flag) : flag(flag)
        {
            while (flag.test_and_set(std::memory_order_acquire))
                std::this_thread::yield();
        }
        ~Guard() { flag.clear(std::memory_order_release); }
        std::atomic_flag &flag;
    };

    mutable std::atomic_flag flag = ATOMIC_FLAG_INIT;
    T value{};
};
