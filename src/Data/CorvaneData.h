// The game's static data: the balance tables, portraits, logos and the sources of people's names.
#pragma once

#include "Data/Balance/Balance.h"
#include "Data/DataCSVReader.h"
#include "Engine/Sprite.h"

namespace corvane {
class AudioProperties;
}

namespace corvane::data {

/// One for each scene. Nothing in it changes while the game runs.
class CorvaneData : public Balance {
public:
    /// The names and portraits of one sex.
    struct HumanData {
        std::string GetFirstName(int index) const;
        std::string GetSecondName(int index) const;
        const Sprite& GetIcon(int index) const { return icons.at(std::size_t(index)); }
        /// "First Last" in the selected language.
        std::string GetRandomNickname() const;

        std::string firstNames;
        std::string secondNames;
        std::vector<Sprite> icons;
    };

    CorvaneData();
    ~CorvaneData();

    /// Publishes this object as `handler`. Call it before a worker is made or a company is loaded.
    void Init();
    void SetupData(int languageValue) { ChangeLanguage(languageValue); }
    void ChangeLanguage(int value);

    /// The founder's choices: the men's portraits, then the women's.
    std::vector<Sprite> playerIcons() const;
    const Sprite& PlayerIcon(int index) const { return GetIcon("male", index); }
    /// For "male" the index runs on into the women's portraits, as the founder's does.
    const Sprite& GetIcon(std::string_view sex, int index) const;
    int GetIconsCount(std::string_view sex) const;
    static std::string GetRandomSex();

    static inline CorvaneData* handler = nullptr;
    static inline DataCSVReader* csvReader = nullptr;

    /// Saves hold indexes into these three lists, so they may only grow.
    std::vector<Sprite> malesIcons;
    std::vector<Sprite> femalesIcons;
    std::vector<Sprite> companyIcons;
    /// Under "male" and "female".
    std::map<std::string, HumanData, std::less<>> humans;
    /// The scene's sound, set by whoever builds the scene.
    AudioProperties* audioProperties = nullptr;

private:
    DataCSVReader reader_;
};

} // namespace corvane::data
