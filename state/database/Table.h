#pragma once

#include <vector>

#include "platform/data/Describe.h"

/// A list of records. Data writes it as a list, as the name of a file that holds one, or column by column:
///
///     {count: 40, value: {start: 100, add: 20, growth: 1.01, round: 5}, energy: [5, 6, ...], duration: 8}
///
/// A column is a list, one value for all rows, or a rule: row i holds (start + add * i) * growth ^ i, rounded to a
/// multiple of `round`. `count` may be left out when a column is a list.
template <class Record>
struct Table : std::vector<Record> {
    using std::vector<Record>::vector;

    int Count() const { return static_cast<int>(this->size()); }
    int LastIndex() const { return Count() - 1; }
};

/// The rows of a table as a list of maps.
Data TableRows(const Data& table, const ClassInfo& record);

template <class Record>
struct Codec<Table<Record>> : ListCodec<Table<Record>> {
    static void Read(Table<Record>& table, const Data& data, Node* owner) {
        Codec<std::vector<Record>>::Read(table, TableRows(data, ClassOf<Record>()), owner);
    }
};
