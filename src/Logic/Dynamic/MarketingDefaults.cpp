// The advertising channels and campaign upgrades that a new company's save starts with.
#include "Logic/Dynamic/Marketing.h"

#include "Services/LocalizationManager.h"

namespace corvane::logic {

namespace {

// One row of the table below, which supplies both a new company's channels and the names shown for
// saved ones.
struct Channel {
    // The key that ties a saved channel to its row. If it changes here, older saves no longer
    // match and show their stored name.
    const char* typeName;
    float rating, followers, sales;
    // `unlockMoney` and `unlockResearch` become the channel's moneyForImprove and
    // enhanceForImprove.
    int pricePerDay, unlockMoney;
    float unlockResearch;
    // Copied to isImprove. The first two rows are true, so a new company can advertise at once.
    bool unlocked;
    // One text per language, in the same order in every row. A text left out or swapped would show
    // up under the wrong language.
    Translations name;
};

// The order of the rows becomes the order of AdvertisementTypes in a new save. Values go by
// position: the OuterAdvertisement row gives boosts of 0.06 to rating, 4.2 to followers and 4.1 to
// sales, costs 1,786 a day, and asks 50,000 money and 78 research points to unlock.
constexpr Channel Channels[] = {
    {"TelevisionAdvertisement",
     0.05f,
     3,
     3.5f,
     1'429,
     0,
     0,
     true,
     {{"Television", "Televisión", "Televisione", "Televisão", "Fernsehen", "Télévision", "Televisie",
       "Telewizja", "Телевидение", "Televizyon", "电视", "テレビ", "텔레비전", "Televisi"}}},
    {"RadioAdvertisement",
     0.065f,
     4,
     3.8f,
     1'571,
     0,
     0,
     true,
     {{"Radio advertising", "Publicidad en radio", "Pubblicità radiofonica", "Publicidade em rádio",
       "Radiowerbung", "Publicité radiophonique", "Radioreclame", "Reklama radiowa", "Реклама на радио",
       "Radyo reklamı", "广播广告", "ラジオ広告", "라디오 광고", "Iklan radio"}}},
    {"OuterAdvertisement",
     0.06f,
     4.2f,
     4.1f,
     1'786,
     50'000,
     78,
     false,
     {{"Outer", "Exterior", "Esterno", "Exterior", "Außenwerbung", "Extérieur", "Buitenreclame", "Zewnętrzna",
       "Наружная", "Dış mekan", "户外广告", "屋外広告", "옥외 광고", "Luar"}}},
    {"PrintedAdvertisement",
     0.075f,
     4.6f,
     4.25f,
     1'857,
     75'000,
     205,
     false,
     {{"Printed", "Impreso", "Stampato", "Impresso", "Gedruckt", "Imprimé", "Gedrukt", "Reklama drukowana",
       "Печатная реклама", "Basılı", "印刷广告", "印刷広告", "인쇄 광고", "Cetak"}}},
    {"SearchAdvertisement",
     0.09f,
     4.8f,
     4.5f,
     2'143,
     100'000,
     376,
     false,
     {{"Searching", "Búsqueda", "Ricerca", "Pesquisa", "Suche", "Recherche", "Zoeken", "Wyszukiwanie",
       "Поисковая", "Arama", "搜索广告", "検索広告", "검색 광고", "Pencarian"}}},
    {"ContextualAdvertisement",
     0.1f,
     5,
     4.75f,
     2'500,
     125'000,
     704,
     false,
     {{"Contextual", "Contextual", "Contestuale", "Contextual", "Kontextbezogen", "Contextuel", "Contextueel",
       "Kontekstowa", "Контекстная реклама", "Bağlamsal reklam", "上下文广告", "コンテキスト広告",
       "콘텍스트 광고", "Kontekstual"}}},
    {"SocialNetworksAdvertisement",
     0.105f,
     5.5f,
     5,
     2'857,
     150'000,
     853,
     false,
     {{"Social network", "Red social", "Social network", "Rede social", "Soziales Netzwerk", "Réseau social",
       "Social netwerk", "Sieć społecznościowa", "Соц. сети", "Sosyal ağ", "社交网络",
       "ソーシャルネットワーク", "소셜 네트워크", "Jejaring sosial"}}},
    {"VideoAdvertisement",
     0.115f,
     6,
     6,
     3'214,
     180'000,
     1'057,
     false,
     {{"Video ads", "Anuncios en video", "Annunci video", "Anúncios em vídeo", "Videoanzeigen",
       "Publicités vidéo", "Videoadvertenties", "Reklamy wideo", "Видеореклама", "Video reklam", "视频广告",
       "ビデオ広告", "비디오 광고", "Iklan video"}}},
    {"ApplicationsAdvertisement",
     0.125f,
     8,
     7,
     3'357,
     200'000,
     1'262,
     false,
     {{"In applications", "En aplicaciones", "Nelle applicazioni", "Em aplicações", "In Anwendungen",
       "Dans les applications", "In applicaties", "W aplikacjach", "В приложениях", "Uygulama içi",
       "在应用程序中", "アプリケーションで", "애플리케이션에서", "Dalam aplikasi"}}},
    {"SponsorshipAdvertisement",
     0.14f,
     10,
     8,
     3'571,
     250'000,
     1'467,
     false,
     {{"Sponsorship", "Patrocinio", "Sponsorizzazione", "Patrocínio", "Sponsoring", "Sponsoring",
       "Sponsoring", "Sponsoring", "Спонсорство", "Sponsorluk", "赞助", "スポンサーシップ", "스폰서십",
       "Sponsor"}}},
    {"CreativeAdvertisement",
     0.15f,
     12,
     9,
     3'929,
     280'000,
     1'672,
     false,
     {{"Creative", "Creativo", "Creativo", "Creativo", "Kreativ", "Créatif", "Creatief", "Kreatywny",
       "Креативная", "Yaratıcı", "创意", "クリエイティブ", "창의적인", "Kreatif"}}},
    {"InfluencerAdvertisement",
     0.175f,
     14,
     10,
     4'286,
     0,
     0,
     false,
     {{"Influencer", "Influencer", "Influencer", "Influenciador", "Influencer", "Influenceur", "Influencer",
       "Influencer", "Инфлюенсер", "İnfluencer", "影响者", "インフルエンサー", "인플루언서", "Influencer"}}},
};

} // namespace

// Looks the name up by typeName on each call, so it follows a change of language, which the text
// kept in the save does not.
std::string AdvertisementType::DisplayName() const {
    for (const Channel& channel : Channels)
        if (channel.typeName == typeName)
            return channel.name.Selected();
    // Reached when no row has this typeName. The stored text is then the only name left.
    return analysisText;
}

Marketing Marketing::CreateDefault() {
    // Members not named here keep their defaults, so both upgrade levels start at 1, the first
    // rows of the tables below.
    Marketing marketing{.CanAnalyze = true, .CanShowAds = true};
    // Filled by position, so this order has to match the members of AdvertisementType. Followers
    // and sales are both floats, and swapping them would still compile. The lone `false` is
    // analysisDone, as no analysis has picked a channel yet.
    for (const Channel& c : Channels)
        marketing.AdvertisementTypes.push_back({c.typeName, c.name.Selected(), c.rating, c.followers, c.sales,
                                                c.pricePerDay, false, c.unlockMoney, c.unlockResearch,
                                                c.unlocked});
    // Each row holds the level, the longest campaign in days, then the money and research costs.
    // Level 3 allows 12 days and lists 20,000 and 400. Levels run from 1 without gaps, so level n
    // sits at index n - 1.
    marketing.MaxDayLevels = {{1, 4, 0, 0},           {2, 8, 15'000, 100},    {3, 12, 20'000, 400},
                              {4, 18, 25'000, 800},   {5, 25, 30'000, 1'000}, {6, 30, 50'000, 1'500},
                              {7, 40, 20'000, 2'200}, {8, 60, 500'000, 3'000}};
    // Same layout, with the budget coefficient in second place. It is one more than the level: 2
    // at level 1, 6 at level 5.
    marketing.MaxBudgetLevels = {
        {1, 2, 0, 0}, {2, 3, 15'000, 100}, {3, 4, 20'000, 400}, {4, 5, 25'000, 800}, {5, 6, 30'000, 1'000}};
    return marketing;
}

} // namespace corvane::logic
