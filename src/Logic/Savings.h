// Writes, reads and deletes the three save slots. A failure is logged and never costs a file.
#pragma once

#include "Engine/Event.h"

#include <string>

namespace corvane::logic {

class Profile;

class Savings {
public:
    static constexpr int SlotCount = 3;

    static std::string FileName(int index);

    /// 0, or -1 with the old file intact. A file that is not this company's own is first renamed aside.
    static int SaveGame(int index, Profile& save);
    /// 0, with a company whose indexes all fit their tables. -1 for an empty or unreadable slot, which
    /// leaves `save` as it was.
    static int LoadGame(int index, std::shared_ptr<Profile>& save);
    static void DeleteGame(int index);
};

/// Lets anyone ask for a save of the company being played. The clock listens.
struct SaveLogic {
    static void Save() { saveLogic(); }

    static inline Event<> saveLogic;
};

} // namespace corvane::logic
