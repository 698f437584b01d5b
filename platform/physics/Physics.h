#pragma once

#include <functional>
#include <set>

#include "platform/physics/Collider.h"
#include "platform/scene/EnabledList.h"
#include "platform/scene/Layers.h"
#include "platform/scene/SceneSystem.h"

/// Knows the running colliders: tells those that have come to overlap, and answers rays and overlap tests.
class Physics : public SceneSystem {
public:
    struct Hit {
        Node* node;
        float distance;
    };

    /// Reads from data/physics.yaml which layers meet, and lets the pointer pick colliders.
    Physics();
    static Physics& Current();

    /// The nearest collider on the ray.
    static std::optional<Hit> Raycast(const Ray& ray, float maxDistance, Layers layers = Layers::All());
    static std::optional<Hit> Raycast(const Ray& ray, float maxDistance,
                                      const std::function<bool(const Collider&)>& counts);
    /// The colliders that a ball touches, in the order they were switched on.
    static std::vector<Collider*> OverlapSphere(Vec3 center, float radius, Layers layers = Layers::All());

    void Add(Collider& collider);
    template <class Visit>
    void ForEachCollider(Visit&& visit) {
        _colliders.ForEach(visit);
    }

private:
    struct Contact {
        /// The two colliders' serials, the older first.
        std::pair<uint64_t, uint64_t> serials;
        /// Not to be followed after the frame that found the contact.
        Collider* older;
        Collider* newer;
    };

    void OnContacts(const Frame& frame) override;
    std::vector<Contact> FindContacts();
    void FindContactsBetween(int layer, int otherLayer, std::vector<Contact>& contacts) const;
    static void Announce(const Contact& contact);

    std::set<std::pair<int, int>> _meetingLayers;
    EnabledList<Collider> _colliders;
    std::array<std::vector<Collider*>, Layers::kCount> _byLayer;
    /// In order of serials.
    std::vector<Contact> _contacts;
    uint64_t _lastSerial = 0;
};
