#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

class Person;

/// What the player would like to buy with one currency, and the prices he last saw. He always saves for the best
/// bargain: the lowest price for its worth.
class WishList {
public:
    struct Wish {
        /// A price button.
        std::string button;
        double worth = 1;
        /// What the diary calls it, if it is worth a note.
        std::string milestone;
    };

    /// Wishes that show together.
    struct Page {
        /// Brings the page up from wherever he is; false if that failed.
        std::function<bool()> open;
        std::vector<Wish> wishes;
    };

    struct Bargain {
        size_t page;
        size_t wish;
        int price;
        double priceForWorth;
    };

    WishList(Person& person, std::vector<Page> pages);

    /// Opens every page and notes its prices.
    void LookAround();
    std::optional<Bargain> Best() const;
    /// Goes there, buys it if he can, and notes the page's new prices.
    bool Buy(const Bargain& bargain);
    const Wish& WishOf(const Bargain& bargain) const { return _pages[bargain.page].wishes[bargain.wish]; }
    void Forget(size_t page) { _prices[page].clear(); }

private:
    void NotePrices(size_t page);

    Person& _person;
    std::vector<Page> _pages;
    /// By page and wish; 0 for what is not on sale.
    std::vector<std::vector<int>> _prices;
};
