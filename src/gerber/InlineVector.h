#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <memory>
#include <new>
#include <stdexcept>
#include <utility>

namespace gerber {

// A vector that keeps its first N elements inside itself and only the rest on the heap. Most
// image objects are one stroke of one segment or one flash of one part, so with the parts, paths
// and segments of an object each held this way, a layer of ten thousand of them costs no
// allocation per object. The interface is the part of std::vector's that the layer uses.
template <typename T, std::size_t N>
class InlineVector final {
    static_assert(N > 0, "an InlineVector holds at least one element in itself");
    static_assert(N * sizeof(T) >= sizeof(T*), "the heap's address shares the inline storage");

public:
    using value_type = T;
    using size_type = std::size_t;
    using iterator = T*;
    using const_iterator = const T*;

    // Made by hand, so that an InlineVector made empty leaves its storage alone instead of
    // zeroing it first.
    InlineVector() noexcept {}
    InlineVector(std::initializer_list<T> items) {
        reserve(items.size());
        for (const T& item : items) {
            push_back(item);
        }
    }
    InlineVector(const InlineVector& other) {
        reserve(other.size());
        for (const T& item : other) {
            push_back(item);
        }
    }
    InlineVector(InlineVector&& other) noexcept { Take(other); }
    InlineVector& operator=(const InlineVector& other) {
        if (this != &other) {
            clear();
            reserve(other.size());
            for (const T& item : other) {
                push_back(item);
            }
        }
        return *this;
    }
    InlineVector& operator=(InlineVector&& other) noexcept {
        if (this != &other) {
            Free();
            Take(other);
        }
        return *this;
    }
    ~InlineVector() { Free(); }

    T* data() noexcept { return OnHeap() ? heap_ : Inline(); }
    const T* data() const noexcept { return OnHeap() ? heap_ : Inline(); }
    iterator begin() noexcept { return data(); }
    iterator end() noexcept { return data() + size_; }
    const_iterator begin() const noexcept { return data(); }
    const_iterator end() const noexcept { return data() + size_; }
    size_type size() const noexcept { return size_; }
    size_type capacity() const noexcept { return capacity_; }
    bool empty() const noexcept { return size_ == 0; }

    T& operator[](size_type index) { return data()[index]; }
    const T& operator[](size_type index) const { return data()[index]; }
    T& at(size_type index) { return data()[Checked(index)]; }
    const T& at(size_type index) const { return data()[Checked(index)]; }
    T& front() { return data()[0]; }
    const T& front() const { return data()[0]; }
    T& back() { return data()[size_ - 1]; }
    const T& back() const { return data()[size_ - 1]; }

    void reserve(size_type count) {
        if (count > capacity_) {
            Grow(count);
        }
    }
    void push_back(const T& item) { emplace_back(item); }
    void push_back(T&& item) { emplace_back(std::move(item)); }
    template <typename... Args>
    T& emplace_back(Args&&... args) {
        if (size_ == capacity_) {
            // The new element may be made from one of the old ones, which growing moves away.
            T item(std::forward<Args>(args)...);
            Grow(size_type{capacity_} * 2);
            ::new (static_cast<void*>(data() + size_)) T(std::move(item));
        } else {
            ::new (static_cast<void*>(data() + size_)) T(std::forward<Args>(args)...);
        }
        return data()[size_++];
    }
    void pop_back() { data()[--size_].~T(); }
    void clear() noexcept {
        T* items = data();
        std::destroy(items, items + size_);
        size_ = 0;
    }

private:
    T* Inline() noexcept { return std::launder(reinterpret_cast<T*>(storage_)); }
    const T* Inline() const noexcept { return std::launder(reinterpret_cast<const T*>(storage_)); }
    bool OnHeap() const noexcept { return capacity_ > N; }

    size_type Checked(size_type index) const {
        if (index >= size_) {
            throw std::out_of_range("InlineVector::at");
        }
        return index;
    }

    // Moves the elements to a heap block of at least count elements.
    void Grow(size_type count) {
        if (count > std::numeric_limits<std::uint32_t>::max()) {
            throw std::length_error("InlineVector::reserve");
        }
        T* block = static_cast<T*>(::operator new(count * sizeof(T)));
        T* items = data();
        std::uninitialized_move(items, items + size_, block);
        std::destroy(items, items + size_);
        if (OnHeap()) {
            ::operator delete(heap_);
        }
        heap_ = block;
        capacity_ = static_cast<std::uint32_t>(count);
    }

    // Takes the elements of other, which is left empty; this holds none and keeps them inline.
    void Take(InlineVector& other) noexcept {
        if (other.OnHeap()) {
            heap_ = other.heap_;
            capacity_ = std::exchange(other.capacity_, static_cast<std::uint32_t>(N));
        } else {
            std::uninitialized_move(other.Inline(), other.Inline() + other.size_, Inline());
            std::destroy(other.Inline(), other.Inline() + other.size_);
        }
        size_ = std::exchange(other.size_, 0);
    }

    void Free() noexcept {
        clear();
        if (OnHeap()) {
            ::operator delete(heap_);
        }
        capacity_ = N;
    }

    // The elements themselves while there are at most N, else the address of their heap block.
    union {
        alignas(T) unsigned char storage_[N * sizeof(T)];
        T* heap_;
    };
    std::uint32_t size_ = 0;
    std::uint32_t capacity_ = N;
};

}  // namespace gerber
