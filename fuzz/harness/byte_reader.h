#pragma once

// Turns fuzz bytes into the numbers a check needs. Each number is preceded by
// a byte that picks how the following bytes are read: raw bit patterns reach
// NaN, infinities and subnormals, decimal forms reach the figures a user
// types. Past the end of the input every read yields 0.

#include <cstdint>
#include <string_view>

namespace fuzz {

class ByteReader {
public:
    explicit ByteReader(std::string_view bytes)
        : bytes_(bytes)
    {
    }

    std::uint8_t byte();
    std::uint16_t word();
    std::uint32_t dword();

    double number(); // any double, mostly ones a field could hold
    int whole(); // any int, mostly small ones

    bool atEnd() const { return position_ >= bytes_.size(); }

private:
    std::string_view bytes_;
    std::size_t position_ = 0;
};

} // namespace fuzz
