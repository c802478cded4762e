// Little-endian fields and short strings of the game's fixed-record files
// (saved games, score tables, the name file). The reader never reads past
// its bytes: the codecs check a file's size before they read a field.
#pragma once

#include "core/bounded.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string_view>
#include <vector>

class RecordWriter {
  public:
    explicit RecordWriter(std::vector<std::uint8_t>& out) : out_(out) {}

    void U8(std::uint8_t v) { out_.push_back(v); }
    void U16(std::uint16_t v) {
        const std::uint8_t b[2] = {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8)};
        out_.insert(out_.end(), b, b + 2);
    }
    void I32(std::int32_t v) {
        const auto u = static_cast<std::uint32_t>(v);
        const std::uint8_t b[4] = {static_cast<std::uint8_t>(u), static_cast<std::uint8_t>(u >> 8),
                                   static_cast<std::uint8_t>(u >> 16), static_cast<std::uint8_t>(u >> 24)};
        out_.insert(out_.end(), b, b + 4);
    }
    void Zeros(std::size_t n) { out_.insert(out_.end(), n, 0); }
    // A length byte and `capacity` character bytes; the bytes past the
    // length are written as 0.
    void Text(std::string_view text, std::size_t capacity) {
        const std::size_t n = text.size() < capacity ? text.size() : capacity;
        U8(static_cast<std::uint8_t>(n));
        out_.insert(out_.end(), text.begin(), text.begin() + static_cast<std::ptrdiff_t>(n));
        Zeros(capacity - n);
    }

  private:
    std::vector<std::uint8_t>& out_;
};

class RecordReader {
  public:
    explicit RecordReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::size_t Offset() const { return at_; }
    std::size_t Left() const { return bytes_.size() - at_; }

    std::uint8_t U8() {
        Need(1);
        return bytes_[at_++];
    }
    std::uint16_t U16() {
        Need(2);
        const std::uint8_t* b = bytes_.data() + at_;
        at_ += 2;
        return static_cast<std::uint16_t>(b[0] | b[1] << 8);
    }
    std::int32_t I32() {
        Need(4);
        const std::uint8_t* b = bytes_.data() + at_;
        at_ += 4;
        return static_cast<std::int32_t>(b[0] | b[1] << 8 | b[2] << 16 |
                                         static_cast<std::uint32_t>(b[3]) << 24);
    }
    void Skip(std::size_t n) {
        Need(n);
        at_ += n;
    }
    // The length byte as stored and the `capacity` character bytes after it.
    struct StoredText {
        std::uint8_t length;
        std::string_view chars; // all `capacity` bytes
    };
    StoredText Text(std::size_t capacity) {
        const std::uint8_t length = U8();
        Need(capacity);
        std::string_view chars(reinterpret_cast<const char*>(bytes_.data() + at_), capacity);
        at_ += capacity;
        return {length, chars};
    }
    // A text whose length byte above the capacity is taken as the capacity.
    template <std::size_t N> ShortString<N> CutText() {
        const StoredText t = Text(N);
        return ShortString<N>(t.chars.substr(0, t.length < N ? t.length : N));
    }

  private:
    void Need(std::size_t n) const {
        if (n > Left()) throw std::length_error("record read past the end of its bytes");
    }
    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
};
