#include "workshop/job.h"

#include <gtest/gtest.h>

#include "text/tool_error.h"

namespace {

// The message of the usage error that reading text gives, or "" when it reads.
std::string Mistake(const std::string& text) {
    try {
        ReadJob(text, "job.json");
    } catch (const ToolError& e) {
        EXPECT_EQ(e.Status(), kExitUsage);
        return e.what();
    }
    return "";
}

TEST(JobFile, ReadsEveryKey) {
    const Job job = ReadJob(R"({
  "job": "Kitchen Novak",
  "codePage": 1250,
  "units": [
    {"unit": "Base/Base", "set": {"W": 900, "T": 19}, "count": 2, "label": "sink"},
    {"unit": "Wall", "size": "600,320", "extra": "18"}
  ],
  "parts": [{"name": "Plinth", "length": 2400, "width": 100, "thickness": 16,
             "material": "Plinth PVC", "count": 2, "grain": true}],
  "materials": {"default": "Oak 18", "rules": [{"front": true, "material": "MDF"},
                                             {"text2": "back", "text": "B*", "material": "HDF"}]},
  "stock": [{"material": "Oak 18", "thickness": 18, "length": 2800, "width": 2070,
             "grain": true, "count": 3, "price": 80.5}],
  "saw": {"kerf": 4.2, "trim": 10, "minOffcut": 200},
  "edgeAllowance": 30
})",
                            "job.json");
    EXPECT_EQ(job.name, "Kitchen Novak");
    EXPECT_EQ(job.codePage, 1250);
    ASSERT_EQ(job.units.size(), 2u);
    EXPECT_EQ(job.units[0].unit, "Base/Base");
    ASSERT_EQ(job.units[0].set.size(), 2u);
    EXPECT_EQ(job.units[0].set[1].first, "T");  // in the order given
    EXPECT_EQ(job.units[0].set[1].second, 19);
    EXPECT_EQ(job.units[0].count, 2);
    EXPECT_EQ(job.units[0].label, "sink");
    EXPECT_EQ(job.units[1].count, 1);
    EXPECT_EQ(job.units[1].sizes.size, "600,320");
    EXPECT_EQ(job.units[1].sizes.extra, "18");
    EXPECT_EQ(job.units[1].path, "units[1]");
    ASSERT_EQ(job.parts.size(), 1u);
    EXPECT_EQ(job.parts[0].material, "Plinth PVC");
    EXPECT_TRUE(job.parts[0].grain);
    EXPECT_EQ(job.parts[0].thickness, 16);
    EXPECT_EQ(job.materials.fallback, "Oak 18");
    ASSERT_EQ(job.materials.rules.size(), 2u);
    EXPECT_EQ(job.materials.rules[0].front, true);
    EXPECT_EQ(job.materials.rules[1].texts[1], "back");
    EXPECT_EQ(job.materials.rules[1].anyText, "B*");
    EXPECT_FALSE(job.materials.rules[1].front.has_value());
    ASSERT_EQ(job.stock.size(), 1u);
    EXPECT_EQ(job.stock[0].count, 3);
    EXPECT_EQ(job.stock[0].price, 80.5);
    EXPECT_TRUE(job.stock[0].grain);
    EXPECT_EQ(job.saw.kerf, 4.2);
    EXPECT_EQ(job.saw.minOffcut, 200);
    EXPECT_EQ(job.edgeAllowance, 30);
    EXPECT_EQ(job.Where("units[1].size"), "job.json:6: units[1].size");
    EXPECT_EQ(job.Where("units[0].set.W"), "job.json:5: units[0].set.W");
}

TEST(JobFile, DefaultsOfWhatIsLeftOut) {
    const Job job = ReadJob(R"({"job": "j", "stock": [{"material": "m", "thickness": 18,
        "length": 2800, "width": 2070}]})",
                            "job.json");
    EXPECT_EQ(job.codePage, 0);
    EXPECT_TRUE(job.units.empty());
    EXPECT_EQ(job.materials.fallback, "default");
    EXPECT_FALSE(job.stock[0].count.has_value());  // unlimited
    EXPECT_FALSE(job.stock[0].price.has_value());
    EXPECT_FALSE(job.stock[0].grain);
    EXPECT_EQ(job.saw.kerf, 0);
    EXPECT_EQ(job.edgeAllowance, 0);
}

TEST(JobFile, EveryMistakeNamesItsLineAndKey) {
    struct Case {
        const char* text;
        const char* message;
    } cases[] = {
        {"{\"job\": \"j\",\n \"unit\": []}",
         "job.json:2: unit: unknown key (the keys here: job, codePage, units, parts, materials, "
         "stock, saw, edgeAllowance)"},
        {"{\"units\": []}", "job.json:1: the key \"job\" is needed"},
        {"{\"job\": \"\"}", "job.json:1: job: an empty text names nothing"},
        {"{\"job\": 5}", "job.json:1: job: a text \"...\" is needed here"},
        {"[1]", "job.json:1: an object {...} is needed here"},
        {"{\"job\": \"j\",\n\n \"units\": [\n  {\"unit\": \"Base\",\n   \"count\": -2}]}",
         "job.json:5: units[0].count: a count of 1 or more is needed, not -2"},
        {"{\"job\": \"j\", \"units\": [{\"unit\": \"Base\", \"count\": 1.5}]}",
         "job.json:1: units[0].count: a whole number is needed here"},
        {"{\"job\": \"j\", \"units\": [{\"unit\": \"Base\", \"count\": 18446744073709551615}]}",
         "job.json:1: units[0].count: a count of at most 100000 is needed"},
        {"{\"job\": \"j\", \"units\": [{\"count\": 2}]}",
         "job.json:1: units[0]: the key \"unit\" is needed"},
        {"{\"job\": \"j\", \"units\": [\n{\"unit\": \"Base\",\n \"set\": {\"W\": \"wide\"}}]}",
         "job.json:3: units[0].set.W: a number is needed here"},
        {"{\"job\": \"j\", \"units\": [{\"unit\": \"Base\", \"size\": [900]}]}",
         "job.json:1: units[0].size: a text \"...\" is needed here"},
        {"{\"job\": \"j\", \"units\": [{\"unit\": \"Base\", \"colour\": \"red\"}]}",
         "job.json:1: units[0].colour: unknown key (the keys here: unit, set, size, extra, count, "
         "label)"},
        {"{\"job\": \"j\", \"units\": {}}", "job.json:1: units: a list [...] is needed here"},
        {"{\"job\": \"j\",\n \"parts\": [{\"name\": \"Plinth\", \"length\": 0, \"width\": 100, "
         "\"thickness\": 16}]}",
         "job.json:2: parts[0].length: a length above 0 is needed, not 0"},
        {"{\"job\": \"j\", \"parts\": [{\"name\": \"Plinth\", \"width\": 100, \"thickness\": 16}]}",
         "job.json:1: parts[0]: the key \"length\" is needed"},
        {"{\"job\": \"j\", \"parts\": [{\"name\": \"P\", \"length\": 1, \"width\": 1, "
         "\"thickness\": 1, \"grain\": 1}]}",
         "job.json:1: parts[0].grain: true or false is needed here"},
        {"{\"job\": \"j\", \"materials\": {\"rules\": [{\"text2\": \"back\"}]}}",
         "job.json:1: materials.rules[0]: the key \"material\" is needed"},
        {"{\"job\": \"j\", \"materials\": {\"rules\": [{\"material\": \"m\", \"text5\": \"x\"}]}}",
         "job.json:1: materials.rules[0].text5: unknown key (the keys here: material, front, "
         "text, text1, text2, text3, text4)"},
        {"{\"job\": \"j\", \"stock\": [{\"material\": \"m\", \"thickness\": 18, \"length\": 2800, "
         "\"width\": 2070, \"count\": 0}]}",
         "job.json:1: stock[0].count: a count of 1 or more is needed, not 0"},
        {"{\"job\": \"j\", \"stock\": [{\"material\": \"m\", \"thickness\": 18, \"length\": 2800, "
         "\"width\": 2070, \"price\": -1}]}",
         "job.json:1: stock[0].price: a price of 0 or more is needed, not -1"},
        {"{\"job\": \"j\", \"saw\": {\"kerf\": -0.5}}",
         "job.json:1: saw.kerf: a length of 0 or more is needed, not -0.5"},
        {"{\"job\": \"j\", \"edgeAllowance\": \"30\"}",
         "job.json:1: edgeAllowance: a number is needed here"},
        {"{\"job\": \"j\", \"codePage\": 4242}",
         "job.json:1: codePage: a code page this system knows (936, 1250, ...) is needed, not "
         "4242"},
        {"{\"job\": \"j\", \"codePage\": -936}",
         "job.json:1: codePage: a code page this system knows (936, 1250, ...) is needed, not "
         "-936"},
        {"{\"job\": \"j\",\n \"job\": \"k\"}", "job.json:2: job: given twice in one object"},
        {"{\"job\": \"j\",\n \"units\": [\n}",
         "job.json:3: column 1: syntax error while parsing value - "
         "unexpected '}'; expected '[', '{', or a literal"},
        {"",
         "job.json:1: column 1: syntax error while parsing value - "
         "unexpected end of input; expected '[', '{', or a literal"},
        {"{\"job\": \"j\", \"saw\": {\"kerf\": 1e400}}",
         "job.json:1: number overflow parsing '1e400'"},
    };
    for (const Case& c : cases) EXPECT_EQ(Mistake(c.text), c.message) << c.text;
}

TEST(JobFile, ValuesNestedBeyondAJobAreRefused) {
    const std::string deep =
        "{\"job\": \"j\", \"units\": [" + std::string(100, '[') + std::string(100, ']') + "]}";
    EXPECT_EQ(Mistake(deep), "job.json:1: values nested deeper than 64 levels");
}

}  // namespace
