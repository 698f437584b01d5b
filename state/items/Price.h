#pragma once

/// An amount of one of the wallet's currencies: `bag->TrySpend(Gems(25))`.
struct Price {
    enum class Currency { Gold, Gems };

    Currency currency = Currency::Gold;
    int amount = 0;
};

constexpr Price Gold(int amount) {
    return {Price::Currency::Gold, amount};
}

constexpr Price Gems(int amount) {
    return {Price::Currency::Gems, amount};
}
