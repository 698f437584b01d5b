/*
 * Turns YAML text into a Data tree in a single pass over yaml-cpp's parser events. A start event
 * pushes an open collection, finished values are added to the innermost one, and an end event pops
 * it and adds the built list or map to its parent. A value that finishes with nothing open becomes
 * the result. Each value carries the file and line it came from, so that failures can point there.
 */
#include <fmt/format.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include <map>
#include <set>
#include <sstream>

#include "platform/data/Assets.h"
#include "platform/data/Data.h"

namespace {

/// Builds a Data tree from the parser's events, which is much faster than going through the library's own tree.
class YamlReader : public YAML::EventHandler {
public:
    explicit YamlReader(std::string_view file) {
        // Locations hold a pointer to the file name and may outlive the reader, so names stay in a
        // static set, whose elements never move.
        static std::set<std::string> names;
        _file = &*names.emplace(file).first;
    }

    const Data& Result() const { return _result; }
    // yaml-cpp counts lines from 0, people from 1.
    Data::Location At(const YAML::Mark& mark) const { return {_file, mark.line + 1}; }

private:
    struct Open {
        Data::Location where;
        YAML::anchor_t anchor;
        std::vector<Data> items;
    };

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override { Add(Data::Null(At(mark)), anchor); }
    void OnAlias(const YAML::Mark&, YAML::anchor_t anchor) override { Add(_anchors[anchor], YAML::NullAnchor); }

    void OnScalar(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor,
                  const std::string& value) override {
        // yaml-cpp gives a quoted scalar the tag "!" and a plain one "?"; any other tag was
        // written in the file.
        const Data scalar = Data::Scalar(value, tag == "!", At(mark));
        if (tag != "!" && tag != "?" && tag != "!file") scalar.Fail("expected !file or no tag, found " + tag);
        Add(tag == "!file" ? Assets::Load(scalar) : scalar, anchor);
    }

    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override {
        _open.push_back({At(mark), anchor});
    }

    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override {
        _open.push_back({At(mark), anchor});
    }

    void OnSequenceEnd() override {
        Open list = Close();
        Add(Data::List(std::move(list.items), list.where), list.anchor);
    }

    void OnMapEnd() override {
        const Open map = Close();
        std::vector<Data::Entry> entries;
        std::set<std::string_view> keys;
        // Keys and values arrive alternately, so {a: 1, b: 2} is held as a, 1, b, 2 and gives two
        // entries.
        for (size_t i = 0; i + 1 < map.items.size(); i += 2) {
            const Data& key = map.items[i];
            if (!keys.insert(key.Text()).second) key.Fail(fmt::format("the key '{}' is given twice", key.Text()));
            entries.push_back({key, map.items[i + 1]});
        }
        Add(Data::Map(std::move(entries), map.where), map.anchor);
    }

    Open Close() {
        Open closed = std::move(_open.back());
        _open.pop_back();
        return closed;
    }

    void Add(Data value, YAML::anchor_t anchor) {
        // A collection gets here only when it ends, so an alias after it copies the complete
        // value.
        if (anchor != YAML::NullAnchor) _anchors[anchor] = value;
        (_open.empty() ? _result : _open.back().items.emplace_back()) = std::move(value);
    }

    const std::string* _file;
    std::vector<Open> _open;
    std::map<YAML::anchor_t, Data> _anchors;
    Data _result;
};

}  // namespace

Data Data::Parse(std::string_view yaml, std::string_view file) {
    YamlReader reader(file);
    std::istringstream stream{std::string(yaml)};
    try {
        // Handles one document; anything after it in the text is not read.
        YAML::Parser(stream).HandleNextDocument(reader);
    } catch (const YAML::Exception& error) {
        Null(reader.At(error.mark)).Fail("not well-formed: " + error.msg);
    }
    return reader.Result();
}
