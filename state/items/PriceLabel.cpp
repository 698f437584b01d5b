/*
 * Colours price labels by whether the holding covers the price. The wallet overloads read the
 * balance from the bag and pass it on, so one comparison decides: 25 held against 25 is white.
 */
#include "state/items/PriceLabel.h"

#include "platform/ui/Label.h"
#include "state/items/Bag.h"

void ShowPrice(Label& label, Price price) {
    ShowPrice(label, price.amount, Bag::Instance()->Held(price.currency));
}

void ShowPrice(Label& label, int price, double held) {
    label.SetText(std::to_string(price));
    TintPrice(label, price, held);
}

void TintPrice(Label& label, Price price) {
    TintPrice(label, price.amount, Bag::Instance()->Held(price.currency));
}

void TintPrice(Label& label, int price, double held) {
    label.color = held >= price ? kWhite : kRed;
}
