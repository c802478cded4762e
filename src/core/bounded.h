// Fixed-capacity containers of the game records. Every index is checked: a
// write past a bound throws instead of corrupting the neighbouring record.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

// An array indexed Lo..Hi inclusive, as the game's tables are declared.
template <class T, int Lo, int Hi> class BoundedArray {
    static_assert(Hi >= Lo);

  public:
    static constexpr int First = Lo;
    static constexpr int Last = Hi;
    static constexpr std::size_t Size = static_cast<std::size_t>(Hi - Lo + 1);

    static constexpr bool Contains(long long i) { return i >= Lo && i <= Hi; }

    constexpr T& operator[](long long i) { return items_[Offset(i)]; }
    constexpr const T& operator[](long long i) const { return items_[Offset(i)]; }

    constexpr void Fill(const T& value) { items_.fill(value); }
    constexpr T* begin() { return items_.data(); }
    constexpr T* end() { return items_.data() + Size; }
    constexpr const T* begin() const { return items_.data(); }
    constexpr const T* end() const { return items_.data() + Size; }

    friend constexpr bool operator==(const BoundedArray&, const BoundedArray&) = default;

  private:
    static constexpr std::size_t Offset(long long i) {
        if (!Contains(i))
            throw std::out_of_range("table index " + std::to_string(i) + " outside " + std::to_string(Lo) +
                                    ".." + std::to_string(Hi));
        return static_cast<std::size_t>(i - Lo);
    }
    std::array<T, Size> items_{};
};

// A short string of the record layouts: a length byte and up to N 8-bit
// characters. Storing a longer text keeps its first N characters.
template <std::size_t N> class ShortString {
    static_assert(N <= 255);

  public:
    static constexpr std::size_t Capacity = N;

    constexpr ShortString() = default;
    explicit ShortString(std::string_view text) { Assign(text); }
    explicit ShortString(const char* text) { Assign(text); }

    void Assign(std::string_view text) {
        length_ = static_cast<std::uint8_t>(text.size() < N ? text.size() : N);
        chars_.fill(0);
        for (std::size_t i = 0; i < length_; ++i) chars_[i] = text[i];
    }
    ShortString& operator=(std::string_view text) {
        Assign(text);
        return *this;
    }
    ShortString& operator=(const char* text) {
        Assign(text);
        return *this;
    }

    std::uint8_t Length() const { return length_; }
    bool Empty() const { return length_ == 0; }
    std::string_view View() const { return {chars_.data(), length_}; }
    std::string Str() const { return std::string(View()); }
    const char* Data() const { return chars_.data(); }

    friend bool operator==(const ShortString& a, const ShortString& b) { return a.View() == b.View(); }
    friend bool operator==(const ShortString& a, std::string_view b) { return a.View() == b; }

  private:
    std::uint8_t length_ = 0;
    std::array<char, N> chars_{};
};
