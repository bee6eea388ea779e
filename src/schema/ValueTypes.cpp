/*
 * Applies comparison operators held as data and draws random values between two bounds. Both
 * Evaluate overloads share one switch, which throws on Undefined; only float equality bypasses it.
 */
#include "schema/ValueTypes.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/core/Error.h"
#include "platform/core/Random.h"

namespace {

[[noreturn]] void FailOperator(CompareOp op) {
    throw OutOfRangeError("The argument op is out of range: " + std::to_string(static_cast<int>(op)));
}

template <class T>
bool Compare(CompareOp op, T a, T b) {
    switch (op) {
        case CompareOp::EQ: return a == b;
        case CompareOp::LE: return a <= b;
        case CompareOp::LT: return a < b;
        case CompareOp::GE: return a >= b;
        case CompareOp::GT: return a > b;
        default: FailOperator(op);
    }
}

}  // namespace

bool CompareOpExtensions::Evaluate(CompareOp op, float a, float b, float tolerance) {
    // LE and GE ignore the tolerance: by default 1.00005 and 1.0 pass EQ, yet 1.00005 LE 1.0 is
    // false.
    return op == CompareOp::EQ ? std::abs(a - b) < tolerance : Compare(op, a, b);
}

bool CompareOpExtensions::Evaluate(CompareOp op, int a, int b) { return Compare(op, a, b); }

std::string CompareOpExtensions::ToStr(CompareOp op) {
    switch (op) {
        case CompareOp::Undefined: return "Undefined";
        case CompareOp::EQ: return "==";
        case CompareOp::LE: return "<=";
        case CompareOp::LT: return "<";
        case CompareOp::GE: return ">=";
        case CompareOp::GT: return ">";
    }
    // Reached only by a number that is no member.
    FailOperator(op);
}

int Int32Range::Get() {
    const auto [low, high] = std::minmax(Min, Max);
    // Min 5 and Max 2 give Range(2, 6), which draws 2 to 5.
    if (high < INT_MAX) return Random::Range(low, high + 1);
    // The generator excludes its upper bound, and there is none above the largest integer: draw one lower instead.
    if (low > INT_MIN) return Random::Range(low - 1, high) + 1;
    // For the full int range, a draw of 0 or 1 picks the half: INT_MIN to -1, or -1 to INT_MAX - 1
    // shifted up to 0 to INT_MAX.
    return Random::Range(0, 2) == 0 ? Random::Range(INT_MIN, 0) : Random::Range(-1, INT_MAX) + 1;
}

float SingleRandomRange::Get() { return Random::Range(std::min(Min, Max), std::max(Min, Max)); }
