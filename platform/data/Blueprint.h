#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/data/ClassInfo.h"
#include "platform/data/Data.h"

class Parameters;

/// A node as data describes it, once its templates, parameters, overrides and repeated rows are worked out.
class Blueprint {
public:
    /// The scene or template of that name, looked for under templates/ first. `source` may also be a node written in
    /// place.
    static std::shared_ptr<const Blueprint> Load(const Data& source);

    /// Makes `node` what this describes. It must not be active in the hierarchy, so that nothing wakes half made.
    void Build(Node& node) const;

private:
    struct Part {
        const ClassInfo* type;
        std::vector<Data::Entry> fields;
    };

    void Apply(const Data& node, const Parameters& parameters, int depth);
    void Use(const Data& name, const Data& arguments, int depth);
    void ApplyKey(const Data& key, const Data& value);
    void ApplyComponent(const Data& className, const Data& fields);
    void AddChildren(const Data& child, const Parameters& parameters, const Data& defaultParent, int depth);
    Blueprint& Find(const Data& path);

    void BuildNodes(Node& node) const;
    void ReadFields(Node& node) const;

    std::string _name;
    Data _active, _at, _rotate, _scale, _tag, _layer;
    /// Where the children of whoever uses this template go unless they say otherwise.
    Data _content;
    std::vector<Part> _parts;
    std::vector<Blueprint> _children;
};
