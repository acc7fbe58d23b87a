#pragma once
// Small value types shared by the drawing and control code: points, rectangles and the
// platform's sets of enumeration values.

#include <cstdint>
#include <initializer_list>

// Both take their members in parentheses as well as in braces, with either compiler.
struct TPoint {
    constexpr TPoint() = default;
    constexpr TPoint(int x, int y) : X(x), Y(y) {}
    int X = 0;
    int Y = 0;
    friend bool operator==(const TPoint &, const TPoint &) = default;
};

// Right and Bottom are exclusive, as on the platform.
struct TRect {
    constexpr TRect() = default;
    constexpr TRect(int left, int top, int right, int bottom) : Left(left), Top(top), Right(right), Bottom(bottom) {}
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    friend bool operator==(const TRect &, const TRect &) = default;
};

constexpr TPoint Point(int x, int y) { return {x, y}; }
constexpr TRect Rect(int left, int top, int right, int bottom) { return {left, top, right, bottom}; }
constexpr TRect Bounds(int left, int top, int width, int height) { return {left, top, left + width, top + height}; }

// A set of up to 32 values of an enumeration: Style = {fsBold, fsItalic}; Style.Contains(fsBold).
template <typename E>
class TSet {
public:
    constexpr TSet() = default;
    constexpr TSet(E value) : bits_(bit(value)) {}
    constexpr TSet(std::initializer_list<E> values)
    {
        for (E v : values)
            bits_ |= bit(v);
    }

    constexpr bool Contains(E value) const { return bits_ & bit(value); }
    constexpr bool Empty() const { return bits_ == 0; }
    constexpr TSet &Include(E value)
    {
        bits_ |= bit(value);
        return *this;
    }
    constexpr TSet &Exclude(E value)
    {
        bits_ &= ~bit(value);
        return *this;
    }

    constexpr TSet operator+(TSet o) const { return fromBits(bits_ | o.bits_); }
    constexpr TSet operator-(TSet o) const { return fromBits(bits_ & ~o.bits_); }
    constexpr TSet operator*(TSet o) const { return fromBits(bits_ & o.bits_); }
    friend constexpr bool operator==(TSet a, TSet b) { return a.bits_ == b.bits_; }

    constexpr std::uint32_t Bits() const { return bits_; }
    static constexpr TSet fromBits(std::uint32_t bits)
    {
        TSet s;
        s.bits_ = bits;
        return s;
    }

private:
    static constexpr std::uint32_t bit(E v) { return std::uint32_t(1) << unsigned(v); }
    std::uint32_t bits_ = 0;
};

// The figures a shape draws.
enum TShapeType { stRectangle, stSquare, stRoundRect, stRoundSquare, stEllipse, stCircle };
