// Cost of formatting and arithmetic on economy values from 1 to 10^300.
#include "game/economy/Money.h"

#include <benchmark/benchmark.h>
#include <gmpxx.h>

using BrevaneUtils::Boilerplates::Money;

namespace {

// 1234567... scaled to about 10^power, so every mantissa has decimals to round.
Money MoneyNear10ToThe(long power) {
    // Multiplying before dividing keeps the digits that integer division would lose. Power 6 gives
    // 1000000 * 1234567 / 1000000 + 1 = 1234568; power 0 gives 1 + 1 = 2, as 1.234567 is cut to 1.
    mpz_class value;
    mpz_ui_pow_ui(value.get_mpz_t(), 10, static_cast<unsigned long>(power));
    value = value * 1234567 / 1000000 + 1;
    Money money;
    money.AddToEconomy(value);
    return money;
}

// Shared by the benchmarks below, so their timings can be compared at the same sizes. Each number
// is a power of ten and reaches the benchmark as state.range(0).
void PowerArguments(benchmark::internal::Benchmark* bench) {
    for (const long power : {0, 6, 18, 60, 150, 300}) {
        bench->Arg(power);
    }
}

void BM_GetFormattedString(benchmark::State& state) {
    // Built before the loop, so the timing covers formatting and not the making of the value. The
    // other benchmarks here prepare their values in the same way.
    Money money = MoneyNear10ToThe(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(money.GetFormattedString());
    }
}
BENCHMARK(BM_GetFormattedString)->Apply(PowerArguments);

void BM_GetFormattedStringLongForm(benchmark::State& state) {
    Money money = MoneyNear10ToThe(state.range(0));
    for (auto _ : state) {
        // Runs with a size of 0, while the top-bar benchmark below passes 10.
        benchmark::DoNotOptimize(money.GetFormattedStringLongForm(0));
    }
}
BENCHMARK(BM_GetFormattedStringLongForm)->Apply(PowerArguments);

void BM_GetFormattedStringLongFormForTopBar(benchmark::State& state) {
    Money money = MoneyNear10ToThe(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(money.GetFormattedStringLongFormForTopBar(10));
    }
}
BENCHMARK(BM_GetFormattedStringLongFormForTopBar)->Apply(PowerArguments);

// Adds and then subtracts, so the value stays the same size across iterations.
void BM_AddThenSubtract(benchmark::State& state) {
    Money money = MoneyNear10ToThe(state.range(0));
    // Half the power gives an operand with about half the digits: near 10^150 against a value near
    // 10^300. For power 0 both are 2.
    const Money amount = MoneyNear10ToThe(state.range(0) / 2);
    for (auto _ : state) {
        money.AddToEconomy(amount);
        money.SubtractFromEconomy(amount);
    }
    // Reading the result after the loop keeps the compiler from dropping the arithmetic as unused.
    benchmark::DoNotOptimize(money.InternalNumber());
}
BENCHMARK(BM_AddThenSubtract)->Apply(PowerArguments);

void BM_MultiplyThenDivide(benchmark::State& state) {
    Money money = MoneyNear10ToThe(state.range(0));
    const Money factor = MoneyNear10ToThe(state.range(0) / 2);
    // Each iteration times one multiplication and one division together. Dividing by the same
    // factor keeps the value from growing with the number of iterations.
    for (auto _ : state) {
        money.MultiplyEconomy(factor);
        money.DivideEconomy(factor);
    }
    benchmark::DoNotOptimize(money.InternalNumber());
}
BENCHMARK(BM_MultiplyThenDivide)->Apply(PowerArguments);

void BM_DivideByUnsigned(benchmark::State& state) {
    const Money start = MoneyNear10ToThe(state.range(0));
    Money money;
    for (auto _ : state) {
        // Each iteration starts again from the full value, because dividing one value by 10 over
        // and over would soon shrink it to nothing. The cost of the copy is part of the measured
        // time.
        start.DeepCopyTo(money);
        money.DivideEconomy(std::uint32_t{10});
    }
    benchmark::DoNotOptimize(money.InternalNumber());
}
BENCHMARK(BM_DivideByUnsigned)->Apply(PowerArguments);

void BM_IsValueGreater(benchmark::State& state) {
    // The two values are built separately but are equal, so the comparison can't be settled by a
    // difference in size or in the leading digits.
    const Money price = MoneyNear10ToThe(state.range(0));
    const Money money = MoneyNear10ToThe(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(price.IsValueGreater(money));
    }
}
BENCHMARK(BM_IsValueGreater)->Apply(PowerArguments);

}  // namespace
