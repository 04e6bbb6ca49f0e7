// Strings, numbers, random draws and degrees.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <deque>
#include <limits>

#include "internal.h"
#include "platform.h"
#include "testing.h"

// ---------------------------------------------------------------------------
// Strings and numbers

std::int32_t ParseInt(const std::string& text) {
    // Takes blanks, one sign, a base mark and digits in that order, and stops at the first
    // character that does not fit. " $1F" gives 1 * 16 + 15 = 31, "12 apples" gives 12, and text
    // without digits gives 0.
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    std::uint32_t base = 10;
    if (i < text.size() && text[i] == '$') base = 16, ++i;
    else if (i < text.size() && text[i] == '%') base = 2, ++i;
    std::uint32_t value = 0;  // unsigned, so overflow wraps instead of being undefined
    for (; i < text.size(); ++i) {
        int c = static_cast<unsigned char>(text[i]);
        std::uint32_t digit;
        if (c >= '0' && c <= '9') digit = static_cast<std::uint32_t>(c - '0');
        else if (c >= 'a' && c <= 'f') digit = static_cast<std::uint32_t>(c - 'a' + 10);
        else if (c >= 'A' && c <= 'F') digit = static_cast<std::uint32_t>(c - 'A' + 10);
        else break;
        // Letters a to f pass the tests above in any base, so the number ends here: "12a" gives 12
        // and "%12" gives 1.
        if (digit >= base) break;
        value = value * base + digit;
    }
    // Negating while unsigned lets "-2147483648" come out right, though its positive form does not
    // fit the signed type.
    if (negative) value = 0u - value;
    return static_cast<std::int32_t>(value);
}

std::string FormatInt(std::int32_t n) { return std::to_string(n); }

std::string ConcatStrings(const std::string& a, const std::string& b) { return a + b; }

std::string GetLeftChars(const std::string& text, std::int32_t n) {
    // A negative count cast to size_t would be huge and return the whole text.
    if (n <= 0) return "";
    return text.substr(0, static_cast<std::size_t>(n));
}

std::string GetSubstring(const std::string& text, std::int32_t first, std::int32_t count) {
    // Positions count from 1, and those before the text use up the count: first -1 with count 4
    // covers -1, 0, 1 and 2, so two characters remain.
    if (first < 1) {
        if (count >= 0) count += first - 1;
        first = 1;
    }
    std::size_t start = static_cast<std::size_t>(first - 1);
    if (start >= text.size() || count == 0 || count < -1) return "";
    return count == -1 ? text.substr(start) : text.substr(start, static_cast<std::size_t>(count));
}

std::string TrimSpaces(const std::string& text) {
    // Every byte up to code 32 is cut, tabs and line ends too; the unsigned cast keeps bytes from
    // 128 up from reading as negative and being cut.
    std::size_t a = 0, b = text.size();
    while (a < b && static_cast<unsigned char>(text[a]) <= 32) ++a;
    while (b > a && static_cast<unsigned char>(text[b - 1]) <= 32) --b;
    return text.substr(a, b - a);
}

std::int32_t CompareStrings(const std::string& a, const std::string& b) {
    int c = a.compare(b);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

std::string MakeCharString(std::int32_t code) { return std::string(1, static_cast<char>(code & 0xff)); }

std::int32_t GetFirstCharCode(const std::string& text) {
    return text.empty() ? -1 : static_cast<unsigned char>(text[0]);
}

std::int32_t TruncateToInt(double x) {
    // NaN fails both comparisons below and would reach the cast, which is undefined for it.
    if (std::isnan(x)) return 0;
    if (x >= 2147483647.0) return std::numeric_limits<std::int32_t>::max();
    if (x <= -2147483648.0) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(x);
}

// ---------------------------------------------------------------------------
// Random numbers: one generator for every draw (splitmix64-seeded xoshiro128**).

namespace {

constexpr std::uint32_t firststate[4] = {0x9e3779b9u, 0x243f6a88u, 0xb7e15162u, 0x6a09e667u};
std::uint32_t state[4] = {firststate[0], firststate[1], firststate[2], firststate[3]};
// Values queued here are handed out before the generator is used, and its state stands still
// meanwhile.
std::deque<std::int32_t> script;

std::uint32_t rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

std::uint32_t next32() {
    std::uint32_t result = rotl(state[1] * 5, 7) * 9;
    // Both result and t need the old state[1], which is overwritten below, so these lines stay
    // first.
    std::uint32_t t = state[1] << 9;
    state[2] ^= state[0];
    state[3] ^= state[1];
    state[1] ^= state[2];
    state[0] ^= state[3];
    state[2] ^= t;
    state[3] = rotl(state[3], 11);
    return result;
}

}  // namespace

void SeedRandom(std::int32_t seed) {
    // Goes through 32 bits first, so a negative seed is not sign-extended: -1 starts as
    // 4294967295.
    std::uint64_t z = static_cast<std::uint32_t>(seed);
    for (auto& word : state) {
        z += 0x9e3779b97f4a7c15ull;
        std::uint64_t x = z;
        x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
        x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
        word = static_cast<std::uint32_t>(x ^ (x >> 31));
    }
}

std::int32_t GetRandomInt(std::int32_t lo, std::int32_t hi) {
    if (lo > hi) std::swap(lo, hi);
    if (!script.empty()) {
        std::int32_t v = script.front();
        script.pop_front();
        // A scripted value outside the range is pulled to its nearer end: 9 asked for as 1..6
        // gives 6.
        return v < lo ? lo : (v > hi ? hi : v);
    }
    // Needs 64 bits, because the full int32 range has a span of 2^32.
    std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo) + 1;
    // Rejection keeps every value equally likely, whatever the span.
    std::uint64_t limit = (std::uint64_t{1} << 32) - ((std::uint64_t{1} << 32) % span);
    std::uint64_t r;
    // For 1..6 the span is 6 and 2^32 % 6 is 4, so the four highest draws are thrown back.
    do r = next32();
    while (r >= limit);
    return static_cast<std::int32_t>(lo + static_cast<std::int64_t>(r % span));
}

void ScriptRandom(const std::vector<std::int32_t>& values) { script.assign(values.begin(), values.end()); }

void plat::ResetRandom() {
    // Draws after this repeat those an unseeded program makes from its start.
    std::copy(std::begin(firststate), std::end(firststate), std::begin(state));
    script.clear();
}

float SinDeg(float degrees) { return static_cast<float>(std::sin(static_cast<double>(degrees) * M_PI / 180.0)); }
float CosDeg(float degrees) { return static_cast<float>(std::cos(static_cast<double>(degrees) * M_PI / 180.0)); }

void PrintLine(const std::string& text) {
    // Written by length, so a zero byte or a % in the text goes out as it is.
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}
