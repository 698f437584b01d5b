/*
 * Turns the compact ways of writing a table into one list of row maps, which the ordinary list
 * reader can then take. The row count is settled first, then each column is expanded to that many
 * cells, and finally the cells are dealt out row by row.
 */
#include "state/database/Table.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "platform/data/Assets.h"

namespace {

constexpr std::string_view kCountKey = "count";
constexpr int kMaxRows = 10000;

// An explicit count wins. Otherwise the first column that is a list sets the number, and other
// lists must match it.
int RowCount(const Data& table) {
    if (const Data& count = table[kCountKey]) {
        if (count.Int() < 0 || count.Int() > kMaxRows) count.Expected("a sensible number of rows");
        return count.Int();
    }
    for (const auto& [key, column] : table.Entries()) {
        if (column.IsList()) return static_cast<int>(column.Items().size());
    }
    table.Expected("a count, or a column that is a list");
}

std::vector<Data> FollowRule(const Data& rule, int count, bool whole) {
    rule.AllowKeys({"start", "add", "growth", "round"});
    const auto optional = [&](const char* key, double fallback) { return rule[key] ? rule[key].Double() : fallback; };
    const double start = rule.Require("start").Double();
    const double add = optional("add", 0);
    const double growth = optional("growth", 1);
    // Columns for int fields round to whole numbers unless the rule says otherwise. A unit of 0
    // turns rounding off.
    const double unit = optional("round", whole ? 1 : 0);

    std::vector<Data> cells;
    for (int i = 0; i < count; ++i) {
        // With start 100, add 20, growth 1.01 and round 5, row 2 is 140 * 1.0201 = 142.814, which
        // rounds to 145.
        double value = (start + add * i) * std::pow(growth, i);
        if (unit > 0) value = std::round(value / unit) * unit;
        // Ten significant digits drop floating-point noise, so 0.30000000000000004 is written as
        // 0.3.
        cells.push_back(Data::Scalar(fmt::format("{:.10g}", value), false, rule.Where()));
    }
    return cells;
}

std::vector<Data> Cells(const Data& column, int count, const FieldInfo& field) {
    if (column.IsMap()) return FollowRule(column, count, field.type->id == typeid(int));
    if (!column.IsList()) return std::vector<Data>(count, column);
    if (std::ssize(column.Items()) != count) column.Expected(fmt::format("a list of {}", count));
    return column.Items();
}

}  // namespace

Data TableRows(const Data& table, const ClassInfo& record) {
    // A single value names a file, whose content is returned as loaded, without expanding columns.
    if (table.IsScalar()) return Assets::Load(table);
    if (!table.IsMap()) return table;

    const int count = RowCount(table);
    std::vector<std::vector<Data::Entry>> rows(count);
    for (const auto& [key, column] : table.Entries()) {
        if (key.Text() == kCountKey) continue;
        const std::vector<Data> cells = Cells(column, count, record.AuthoredField(key));
        for (int i = 0; i < count; ++i) rows[i].push_back({key, cells[i]});
    }
    std::vector<Data> maps;
    for (auto& row : rows) maps.push_back(Data::Map(std::move(row), table.Where()));
    return Data::List(std::move(maps), table.Where());
}
