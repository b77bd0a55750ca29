#include "Logic/Savings.h"

#include "Engine/IFiles.h"
#include "Engine/Json.h"
#include "Engine/Log.h"
#include "Logic/Dynamic/Profile.h"
#include "Logic/Saves/Repair.h"
#include "Logic/Saves/TelevisionMigration.h"

namespace corvane::logic {

namespace {

/// Null for an empty slot. Throws `FileError` or `json::Error`.
std::shared_ptr<Profile> ReadSlot(int index) {
    const std::optional<std::string> text = Files().Read(Savings::FileName(index));
    if (!text)
        return nullptr;
    json::Document document(*text);
    MigrateTelevisionDesign(document);
    auto profile = std::make_shared<Profile>();
    json::Read(document.Root(), *profile);
    RequirePlayable(*profile);
    return profile;
}

/// The slot looked empty to the player, but somebody may yet rescue the company in it.
void RenameAside(const std::string& name) {
    int number = 1;
    const auto asideName = [&] { return name + ".unreadable-" + std::to_string(number); };
    while (Files().Exists(asideName()))
        ++number;
    Files().Rename(name, asideName());
}

} // namespace

std::string Savings::FileName(int index) {
    return "profileSave" + std::to_string(index) + ".json";
}

int Savings::SaveGame(int index, Profile& save) {
    try {
        const bool owned = save.ownedSlot_ == index;
        if (!owned && Files().Exists(FileName(index)))
            RenameAside(FileName(index));
        std::string text = json::ToText(save);
        // Between two days nothing changes, yet the autosave and the player's screens keep asking.
        if (owned && text == save.savedText_ && Files().Exists(FileName(index)))
            return 0;
        save.savedText_.clear();
        Files().Write(FileName(index), text);
        save.ownedSlot_ = index;
        save.savedText_ = std::move(text);
        return 0;
    } catch (const FileError& error) {
        Log::Error(std::string("Failed to save game: ") + error.what());
        return -1;
    }
}

int Savings::LoadGame(int index, std::shared_ptr<Profile>& save) {
    try {
        const std::shared_ptr<Profile> profile = ReadSlot(index);
        if (!profile)
            return -1;
        // A copied file still names its old slot, and would overwrite the company there.
        profile->index = profile->ownedSlot_ = index;
        Repair(*profile);
        save = profile;
        return 0;
    } catch (const std::runtime_error& error) {
        Log::Error("Failed to load game: " + FileName(index) + ": " + error.what());
        return -1;
    }
}

void Savings::DeleteGame(int index) {
    try {
        Files().Remove(FileName(index));
    } catch (const FileError& error) {
        Log::Error(std::string("Failed to delete save file: ") + error.what());
    }
}

} // namespace corvane::logic
