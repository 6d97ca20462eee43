// The fixed-point image computed digit by digit from the exact binary value with big-number
// arithmetic, rounded half away from zero: slow and plainly right, the reference against which
// the tests hold Decimal_Image::Fixed.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace Decimal_Image_Reference {

// A natural number in base 10**9, least significant limb first.
class Natural {
public:
    explicit Natural(uint64_t v) {
        do {
            limbs_.push_back(static_cast<uint32_t>(v % Limb_Base));
            v /= Limb_Base;
        } while (v != 0);
    }

    // Multiplies by a factor below 2**32: a limb times it stays below 2**63.
    void Multiply(uint32_t factor) {
        uint64_t carry = 0;
        for (uint32_t& limb : limbs_) {
            uint64_t product = uint64_t{limb} * factor + carry;
            limb = static_cast<uint32_t>(product % Limb_Base);
            carry = product / Limb_Base;
        }
        while (carry != 0) {
            limbs_.push_back(static_cast<uint32_t>(carry % Limb_Base));
            carry /= Limb_Base;
        }
    }

    // Multiplies by Base ** Exponent, in steps of Base ** Step_Exponent.
    void Multiply_Power(uint32_t base, int exponent, uint32_t step, int step_exponent) {
        for (; exponent >= step_exponent; exponent -= step_exponent) Multiply(step);
        uint32_t last = 1;
        for (; exponent > 0; --exponent) last *= base;
        if (last != 1) Multiply(last);
    }

    std::string Digits() const {
        std::string s = std::to_string(limbs_.back());
        for (size_t i = limbs_.size() - 1; i-- > 0;) {
            std::string part = std::to_string(limbs_[i]);
            s.append(9 - part.size(), '0').append(part);
        }
        return s;
    }

private:
    static constexpr uint64_t Limb_Base = 1000000000;
    std::vector<uint32_t> limbs_;
};

// Adds one unit in the last place of a digit string, carrying to the left.
inline void Increment(std::string& digits) {
    for (size_t i = digits.size(); i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return;
        }
        digits[i] = '0';
    }
    digits.insert(digits.begin(), '1');
}

// As Decimal_Image::Fixed: "-" for X < 0, the integer digits, and for Aft > 0 a point and Aft
// decimals, rounded half away from zero. X finite, Aft at least 0.
inline std::string Fixed(double x, int aft) {
    // |X| = M * 2 ** E exactly, M a natural of at most 53 bits.
    int exponent = 0;
    double mantissa = std::frexp(std::fabs(x), &exponent);
    uint64_t m = static_cast<uint64_t>(std::ldexp(mantissa, 53));
    int e = exponent - 53;
    while (m != 0 && (m & 1) == 0 && e < 0) {
        m >>= 1;
        ++e;
    }
    if (m == 0) e = 0;

    // The exact decimal digits with Decimals digits after the point: M * 2 ** E, or for E < 0
    // M * 5 ** -E / 10 ** -E.
    Natural n(m);
    int decimals = 0;
    if (e >= 0) {
        n.Multiply_Power(2, e, uint32_t{1} << 31, 31);
    } else {
        decimals = -e;
        n.Multiply_Power(5, decimals, 1220703125u, 13);
    }
    std::string digits = n.Digits();
    if (static_cast<int>(digits.size()) <= decimals) digits.insert(0, static_cast<size_t>(decimals + 1) - digits.size(), '0');

    // Keep Aft decimals, rounding half away from zero on the exact digits.
    if (decimals > aft) {
        size_t keep = digits.size() - static_cast<size_t>(decimals - aft);
        bool round_up = digits[keep] >= '5';
        digits.resize(keep);
        if (round_up) Increment(digits);
    } else {
        digits.append(static_cast<size_t>(aft - decimals), '0');
    }
    size_t integer_digits = digits.size() - static_cast<size_t>(aft);
    size_t leading = 0;
    while (leading + 1 < integer_digits && digits[leading] == '0') ++leading;

    std::string image = x < 0.0 ? "-" : "";
    image.append(digits, leading, integer_digits - leading);
    if (aft > 0) image.append(".").append(digits, integer_digits, std::string::npos);
    return image;
}

}  // namespace Decimal_Image_Reference
