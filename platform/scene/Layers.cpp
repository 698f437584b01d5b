/*
 * Turns layers in data into a 32-bit mask, one bit per layer, and back into a list of numbers.
 */
#include "platform/scene/Layers.h"

#include "platform/data/Assets.h"

int Layers::Number(const Data& layer) {
    // Text that parses as an int is the layer itself; other text is looked up as a name.
    const Data number = ParseNumber<int>(layer.Text()) ? layer : Assets::Load("layers")[layer.Text()];
    if (!number || number.Int() < 0 || number.Int() >= kCount) {
        layer.Expected("a layer from 0 to 31 or a name from data/layers.yaml");
    }
    return number.Int();
}

void Codec<Layers>::Read(Layers& layers, const Data& data, Node*) {
    if (data.IsScalar()) {
        layers = data.Text() == "all" ? Layers::All() : Layers::Only(Layers::Number(data));
        return;
    }
    layers.bits = 0;
    // The list [1, 3] gives 2 | 8 = 10, and an empty list gives no layers.
    for (const Data& layer : data.Items()) layers.bits |= Layers::Only(Layers::Number(layer)).bits;
}

Data Codec<Layers>::Write(Layers layers) {
    std::vector<Data> numbers;
    for (int layer = 0; layer < Layers::kCount; ++layer) {
        if (layers.Has(layer)) numbers.emplace_back(layer);
    }
    return Data::List(std::move(numbers));
}
