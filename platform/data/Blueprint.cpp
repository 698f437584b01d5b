/*
 * Turns authored node descriptions into a tree of blueprints, and that tree into live nodes. Load
 * works everything out once and caches the result: Apply lays a node's own keys over those of the
 * template it uses, then adds children, then applies the overrides under `set`. Later values
 * replace earlier ones, so this order decides who wins. Build then runs over the finished tree
 * twice, first making nodes and components, then reading fields, and pairs the two passes by
 * index.
 */
#include "platform/data/Blueprint.h"

#include <algorithm>
#include <cctype>

#include "platform/data/Assets.h"
#include "platform/data/Parameters.h"
#include "platform/scene/Component.h"
#include "platform/scene/Layers.h"

namespace {

constexpr int kMaxTemplateDepth = 32;
constexpr int kMaxRows = 10000;

// The existence test drops any "#" part, because only files can be looked up: "heroes#list" in
// "database/" tests "database/heroes". If that is missing, the name is loaded as given.
Data LoadPreferring(const std::string& folder, const Data& name) {
    const std::string inFolder = folder + name.Text();
    const bool found = Assets::Exists(inFolder.substr(0, inFolder.find('#')));
    return Assets::Load(found ? Data::Scalar(inFolder, true, name.Where()) : name);
}

/// What `each` repeats over: a count, a list, or the name of a file that holds a list.
std::vector<Data> Rows(const Data& each) {
    if (!each.IsScalar()) return each.Items();
    // The text "3" gives the rows 0, 1 and 2. Text that is not entirely a whole number, such as
    // "1.5", is taken for a file name.
    const auto count = ParseNumber<int>(each.Text());
    if (!count) return LoadPreferring("database/", each).Items();
    if (*count < 0 || *count > kMaxRows) each.Expected("a sensible number of rows");
    std::vector<Data> rows;
    for (int i = 0; i < *count; ++i) rows.emplace_back(i);
    return rows;
}

// Among scalars only "false" and empty text are refused, so "0" holds.
bool Holds(const Data& condition) {
    return condition && !(condition.IsScalar() && (condition.Text() == "false" || condition.Text().empty()));
}

bool IsWanted(const Data& node, const Parameters& parameters) {
    // A missing `if` lets the node through, but one that works out to nothing keeps it out.
    return (!node["if"] || Holds(parameters.Apply(node["if"]))) && !Holds(parameters.Apply(node["unless"]));
}

/// The keys that shape the tree, as opposed to those that set something on the node.
bool IsStructure(std::string_view key) {
    constexpr std::string_view kKeys[] = {"params", "use", "with", "each", "if", "unless", "in", "set", "children"};
    return std::ranges::find(kKeys, key) != std::end(kKeys);
}

Vec3 ReadScale(const Data& data) {
    // Two numbers leave the depth alone: [2, 3] becomes (2, 3, 1).
    return data.IsList() && data.Items().size() == 2 ? Vec3(Decode<Vec2>(data), 1) : Decode<Vec3>(data);
}

}  // namespace

std::shared_ptr<const Blueprint> Blueprint::Load(const Data& source) {
    return Assets::Cached<Blueprint>(source, [&] {
        auto blueprint = std::make_shared<Blueprint>();
        if (source.IsScalar()) {
            blueprint->Use(source, {}, 0);
        } else {
            blueprint->Apply(source, Parameters::Bind(source["params"], {}), 0);
        }
        return blueprint;
    });
}

void Blueprint::Use(const Data& name, const Data& arguments, int depth) {
    // Each nested use adds one to the depth, and children carry it on, so a template that appears
    // among its own children is stopped too.
    if (depth > kMaxTemplateDepth) name.Expected("a template that does not use itself");
    const Data file = LoadPreferring("templates/", name);
    Apply(file, Parameters::Bind(file["params"], arguments), depth + 1);
    // This is only a fallback, so it comes after Apply: "ui/Button" is named "Button" unless the
    // template, or one that it uses, has already set a name.
    if (_name.empty()) _name = name.Text().substr(name.Text().rfind('/') + 1);
}

void Blueprint::Apply(const Data& node, const Parameters& parameters, int depth) {
    // The template goes first so that the keys below can override what it set.
    if (const Data use = parameters.Apply(node["use"])) Use(use, parameters.Apply(node["with"]), depth);
    // Taken before this node's own keys are applied: its children go where the used template wants
    // them, while a `content` given here is meant for whoever uses this node.
    const Data content = _content;
    for (const auto& [key, value] : node.Entries()) {
        if (IsStructure(key.Text())) continue;
        if (const Data name = parameters.Apply(key)) ApplyKey(name, parameters.Apply(value));
    }

    // Children are worked out one by one, since a repeated one brings parameters of its own.
    const Data children = node["children"].IsScalar() ? parameters.Apply(node["children"]) : node["children"];
    for (const Data& child : children.Items()) AddChildren(child, parameters, content, depth);
    // Overrides come after the children, so their paths can reach children added just above as
    // well as those from the template. Each is a full Apply and may itself bring a template or
    // more children.
    for (const auto& [path, changes] : node["set"].Entries()) {
        if (IsWanted(changes, parameters)) Find(parameters.Apply(path)).Apply(changes, parameters, depth);
    }
}

void Blueprint::ApplyKey(const Data& key, const Data& value) {
    static constexpr std::pair<std::string_view, Data Blueprint::*> kSettings[] = {
        {"active", &Blueprint::_active},  {"at", &Blueprint::_at},   {"rotate", &Blueprint::_rotate},
        {"scale", &Blueprint::_scale},    {"tag", &Blueprint::_tag}, {"layer", &Blueprint::_layer},
        {"content", &Blueprint::_content}};

    const std::string& name = key.Text();
    // A capital first letter is what marks a key as a component class.
    if (std::isupper(static_cast<unsigned char>(name[0]))) return ApplyComponent(key, value);
    if (name == "name") {
        if (value) _name = value.Text();
        return;
    }
    const auto* setting = std::ranges::find_if(kSettings, [&](const auto& known) { return known.first == name; });
    if (setting == std::end(kSettings)) {
        key.Expected(
            "a component, or name, use, with, params, content, in, each, if, unless, set, active, at, rotate, "
            "scale, tag, layer or children");
    }
    // An empty value keeps what the template set.
    if (value) this->*setting->second = value;
}

void Blueprint::ApplyComponent(const Data& className, const Data& fields) {
    const ClassInfo& type = ClassInfo::Named(className);
    if (!type.create) className.Expected("a class that is not abstract");
    // The word "none" removes a component that a template brought in; if there is none, nothing
    // happens.
    if (fields.IsScalar() && fields.Text() == "none") {
        std::erase_if(_parts, [&](const Part& part) { return part.type == &type; });
        return;
    }

    // There is one part per class, and fields merge into it by name. A template's {a: 1, b: 2}
    // under a node's {a: 3} ends as b: 2, a: 3.
    auto part = std::ranges::find(_parts, &type, &Part::type);
    if (part == _parts.end()) part = _parts.insert(part, {&type});
    for (const Data::Entry& field : fields.Entries()) {
        // Called only for its check, so a misspelt field fails here, even when its value is empty,
        // and not first in Build.
        type.AuthoredField(field.key);
        if (!field.value) continue;
        std::erase_if(part->fields, [&](const Data::Entry& old) { return old.key.Text() == field.key.Text(); });
        part->fields.push_back(field);
    }
}

void Blueprint::AddChildren(const Data& child, const Parameters& parameters, const Data& defaultParent, int depth) {
    const auto add = [&](const Parameters& scope) {
        if (!IsWanted(child, scope)) return;
        Blueprint made;
        made.Apply(child, scope, depth);
        // The `in` path starts at this node, not at the new child. Appending may move the siblings
        // in memory, so a reference from Find must not be kept past it.
        const Data parent = child["in"] ? scope.Apply(child["in"]) : defaultParent;
        (parent ? Find(parent) : *this)._children.push_back(std::move(made));
    };
    if (!child["each"]) return add(parameters);

    // Rows write into a copy, so the caller's own `item` is untouched after a nested repeat. The
    // first row has index 0 and number 1.
    Parameters scope = parameters;
    int index = 0;
    for (const Data& row : Rows(parameters.Apply(child["each"]))) {
        scope.Set("item", row);
        scope.Set("index", index);
        scope.Set("number", ++index);
        add(scope);
    }
}

// Walks down by name, as in "Panel/Title"; "." stays where it is. Among children of the same name
// the first is taken.
Blueprint& Blueprint::Find(const Data& path) {
    Blueprint* found = this;
    for (const std::string_view name : Split(path.Text(), "/")) {
        if (name == ".") continue;
        const auto child = std::ranges::find(found->_children, name, &Blueprint::_name);
        if (child == found->_children.end()) path.Expected("the path of a child");
        found = &*child;
    }
    return *found;
}

void Blueprint::Build(Node& node) const {
    // Every node and component exists before any field is read, so references may point anywhere.
    BuildNodes(node);
    ReadFields(node);
}

void Blueprint::BuildNodes(Node& node) const {
    node.name = _name;
    if (_tag) node.tag = _tag.Text();
    if (_layer) node.layer = Layers::Number(_layer);
    if (_at) node.SetLocalPosition(Decode<Vec3>(_at));
    if (_rotate) node.SetLocalRotation(Decode<Quat>(_rotate));
    if (_scale) node.SetLocalScale(ReadScale(_scale));
    if (_active) node.SetActive(_active.Bool());
    // Parts and children are added in list order, which ReadFields relies on to find them again by
    // index. The node must therefore start without components or children of its own.
    for (const Part& part : _parts) node.Add(*part.type);
    for (const Blueprint& child : _children) child.BuildNodes(node.AddChild(""));
}

void Blueprint::ReadFields(Node& node) const {
    for (size_t i = 0; i < _parts.size(); ++i) {
        Component& component = *node.Components()[i];
        for (const auto& [key, value] : _parts[i].fields) component.Field(key.Text()).Read(value, &node);
        // Runs once all fields of this component are read, even if it has none, but before those
        // of later components and of child nodes.
        component.OnFieldsChanged();
    }
    for (size_t i = 0; i < _children.size(); ++i) _children[i].ReadFields(*node.Children()[i]);
}
