// Whole numbers inside file headers and records.
#pragma once

#include <cstdint>
#include <string>

namespace revoz {

// Goes from the last byte down, so the bytes 34 12 read as 0x1234. Without the cast to unsigned
// char, a byte from 0x80 up could be sign-extended over the higher ones.
template <class Whole>
Whole loadLittle(const char* at) {
    std::uint64_t value = 0;
    for (std::size_t i = sizeof(Whole); i--;)
        value = value << 8 | static_cast<unsigned char>(at[i]);
    return Whole(value);
}

template <class Whole>
Whole loadBig(const char* at) {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < sizeof(Whole); ++i)
        value = value << 8 | static_cast<unsigned char>(at[i]);
    return Whole(value);
}

// Byte i is the value shifted right by 8 * i bits: a 16-bit 0x1234 gives 34 12.
template <class Whole>
std::string littleBytes(Whole value) {
    std::string bytes(sizeof(Whole), '\0');
    for (std::size_t i = 0; i < sizeof(Whole); ++i)
        bytes[i] = char(std::uint64_t(value) >> 8 * i);
    return bytes;
}

template <class Whole>
std::string bigBytes(Whole value) {
    const std::string little = littleBytes(value);
    return {little.rbegin(), little.rend()};
}

} // namespace revoz
