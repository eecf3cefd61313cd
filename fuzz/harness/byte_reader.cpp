/*
 * Reads fuzz input little-endian, building each word from two bytes and each dword from two words;
 * number and whole first spend one byte choosing how the following bytes are shaped. A read past
 * the end gives 0 without failing, so any input, even an empty one, yields values.
 */
#include "byte_reader.h"

#include <bit>
#include <cmath>

namespace fuzz {

std::uint8_t ByteReader::byte()
{
    if (position_ >= bytes_.size())
        return 0;
    return static_cast<std::uint8_t>(bytes_[position_++]);
}

std::uint16_t ByteReader::word()
{
    const std::uint16_t low = byte();
    // The first byte is the low half: bytes 0x34 then 0x12 give 0x1234.
    return static_cast<std::uint16_t>(low | (byte() << 8));
}

std::uint32_t ByteReader::dword()
{
    const std::uint32_t low = word();
    return low | (static_cast<std::uint32_t>(word()) << 16);
}

double ByteReader::number()
{
    switch (byte() % 4) {
    case 0: { // any bit pattern
        const std::uint64_t low = dword();
        return std::bit_cast<double>(low | (static_cast<std::uint64_t>(dword()) << 32));
    }
    case 1: // cents
        return static_cast<std::int32_t>(dword()) / 100.0;
    case 2: { // a decimal with up to 15 places
        const double whole = static_cast<std::int32_t>(dword());
        // byte() % 16 picks a divisor from 10^0 to 10^15.
        return whole / std::pow(10.0, byte() % 16);
    }
    default: // a small whole figure
        return static_cast<std::int16_t>(word());
    }
}

int ByteReader::whole()
{
    switch (byte() % 3) {
    case 0:
        return static_cast<std::int32_t>(dword());
    case 1:
        return static_cast<std::int16_t>(word());
    default:
        return byte();
    }
}

} // namespace fuzz
