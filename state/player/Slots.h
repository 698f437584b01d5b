#pragma once

#include "state/database/BoosterCard.h"
#include "state/database/ResearchItem.h"

/// A place where one research runs.
struct ResearchSlot {
    bool opened = false;
    ResearchItem* currentResearch = nullptr;
    /// Seconds still to go, and the step's full time.
    double timeToLeft = 0;
    float maxTimeToUpgrade = 0;

    /// Completes the running step and frees the slot.
    void Finish() {
        currentResearch->StepUp();
        currentResearch = nullptr;
    }

    DESCRIBE(ResearchSlot, FIELDS(opened), STATE(currentResearch, timeToLeft, maxTimeToUpgrade))
};

/// A place for one active card.
struct BoosterCardSlot {
    BoosterCard* currCard = nullptr;
    bool open = false;

    DESCRIBE(BoosterCardSlot, FIELDS(open), STATE(currCard))
};

/// A pointer to a record of the database shows as the record's ident.
template <class Record>
struct RecordPointerCodec {
    static void Read(Record*&, const Data& data, Node*) { data.Fail("only the game fills a slot"); }
    static Data Write(const Record* record) { return record ? Data(record->ident) : Data(); }
    static Place Child(Record*& record, std::string_view key) { return record ? PlaceOf(*record).Child(key) : Place{}; }
};

template <>
struct Codec<ResearchItem*> : RecordPointerCodec<ResearchItem> {};

template <>
struct Codec<BoosterCard*> : RecordPointerCodec<BoosterCard> {};
