/*
 * Remembers the prices on the pages of one currency and finds the lowest for its worth. LookAround
 * fills them in, Best reads only what was noted, and Buy returns to the page and renews that page
 * alone.
 */
#include "tools/playtest/campaign/WishList.h"

#include "tools/playtest/campaign/Person.h"

WishList::WishList(Person& person, std::vector<Page> pages)
    : _person(person), _pages(std::move(pages)), _prices(_pages.size()) {}

void WishList::LookAround() {
    for (size_t page = 0; page < _pages.size(); ++page) {
        Forget(page);
        if (_pages[page].open()) NotePrices(page);
    }
}

void WishList::NotePrices(size_t page) {
    Forget(page);
    // Keeps the order of the wishes, since Best uses one index for both.
    for (const Wish& wish : _pages[page].wishes) _prices[page].push_back(_person.PriceOn(wish.button));
}

std::optional<WishList::Bargain> WishList::Best() const {
    std::optional<Bargain> best;
    for (size_t page = 0; page < _prices.size(); ++page) {
        for (size_t wish = 0; wish < _prices[page].size(); ++wish) {
            const int price = _prices[page][wish];
            const Bargain bargain{page, wish, price, price / _pages[page].wishes[wish].worth};
            // A price of 0 would beat everything, so it is left out; on a tie the earlier wish
            // stays.
            if (price > 0 && (!best || bargain.priceForWorth < best->priceForWorth)) best = bargain;
        }
    }
    return best;
}

bool WishList::Buy(const Bargain& bargain) {
    const Page& page = _pages[bargain.page];
    if (!page.open()) return false;
    const bool bought = _person.Buy(WishOf(bargain).button);
    // If the page no longer opens, its old prices stay.
    if (page.open()) NotePrices(bargain.page);
    return bought;
}
