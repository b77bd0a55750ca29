#include "Engine/Json.h"
#include "Engine/Random.h"

#include <bit>
#include <cmath>
#include <gmock/gmock.h>

namespace corvane::json {
namespace {

struct Sample {
    void Describe(Fields& fields) {
        JSON_FIELDS(fields, count, big, ratio, text, note, children);
        fields.Computed("Twice", [this] { return 2 * ratio; });
        fields.FormerKey("oldCount", count);
    }

    int count = 7;
    std::int64_t big = 0;
    float ratio = 0;
    std::string text;
    std::optional<std::string> note;
    std::vector<std::shared_ptr<Sample>> children;
};

TEST(JsonTest, WritesKeysInTheListedOrderWithExactNumbers) {
    const std::string text = R"({"count":7,"big":9223372000000000001,"ratio":0.1,"text":"é \"\n\u0000",)"
                             R"("note":null,"children":[],"Twice":0.2})";
    EXPECT_EQ(ToText(Sample{7, 9'223'372'000'000'000'001, 0.1f, std::string("é \"\n\0", 6)}), text);
    EXPECT_EQ(ToText(FromText<Sample>(text)), text);
}

TEST(JsonTest, EscapesOnlyWhatMustBeAndSeparatesNestedValues) {
    Sample parent{1, 0, 0, "\\\t\x1F\x7F/<>", "n"};
    parent.children = {std::make_shared<Sample>(Sample{2}), nullptr, std::make_shared<Sample>(Sample{3})};
    const std::string child = R"("big":0,"ratio":0,"text":"","note":null,"children":[],"Twice":0})";
    EXPECT_EQ(ToText(parent), R"({"count":1,"big":0,"ratio":0,"text":"\\\t\u001F/<>","note":"n",)"
                              R"("children":[{"count":2,)" +
                                  child + R"(,null,{"count":3,)" + child + R"(],"Twice":0})");
    EXPECT_EQ(ToText(std::vector<std::vector<int>>{{}, {1, -2}, {}}), "[[],[1,-2],[]]");
}

TEST(JsonTest, AppliesKeysInTheOrderOfTheTextAndSkipsStrangers) {
    EXPECT_EQ(FromText<Sample>(R"({"count":1,"oldCount":2})").count, 2);
    EXPECT_EQ(FromText<Sample>(R"({"oldCount":2,"x":[{}],"count":1.0e1})").count, 10);
    EXPECT_EQ(FromText<Sample>("\xEF\xBB\xBF{\"Twice\":\"?\",\"text\":null,\"children\":null}").count, 7);
}

TEST(JsonTest, EveryFloatReadsBackAndNoneMakesATextUnreadable) {
    Random random(5);
    for (int draw = 0; draw < 20'000; ++draw) {
        const float value = std::bit_cast<float>(random.Range(1, 0x7F80'0000));
        ASSERT_EQ(FromText<float>(ToText(float(value))), value);
    }
    EXPECT_EQ(FromText<float>(ToText(NAN)), 0);
    EXPECT_EQ(FromText<float>(ToText(-INFINITY)), std::numeric_limits<float>::lowest());
}

TEST(JsonTest, AValueThatDoesNotFitIsAnErrorThatSaysWhere) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"children":[{},{"count":"3"}]})", "children: 1: count: expected a number"},
        {R"({"count":2147483648})", "32 bits"},
        {R"({"count":1.5})", "whole number"},
        {R"({"count":null})", "count: expected a value"},
        {R"({"big":9223372036854775808})", "64 bits"},
        {R"({"ratio":1e39})", "smaller number"},
        {R"({"children":[null]})", "cannot hold null"},
        {R"({"children":{}})", "expected a list"},
        {"[]", "expected an object"},
        {"{} {}", "not JSON"},
    };
    for (const auto& c : cases)
        EXPECT_THAT([&] { FromText<Sample>(c.first); },
                    testing::ThrowsMessage<Error>(testing::HasSubstr(c.second)));
}

} // namespace
} // namespace corvane::json
