#include "workshop/job.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "frame/platform/text.h"
#include "text/tool_error.h"

namespace {

// Reads the values of one job file, each mistake a UsageError naming its place.
class JobReader {
public:
    explicit JobReader(const JsonSource& source) : m_source(source) {}

    [[noreturn]] void Fail(const std::string& path, const std::string& problem) const {
        throw UsageError(m_source.Where(path) + ": " + problem);
    }

    // The object at path, after checking that it holds only the keys named.
    const Json& Object(const Json& value, const std::string& path,
                       std::initializer_list<const char*> keys) const {
        if (!value.is_object()) Fail(path, "an object {...} is needed here");
        for (const auto& item : value.items()) {
            if (std::find_if(keys.begin(), keys.end(),
                             [&](const char* k) { return item.key() == k; }) != keys.end())
                continue;
            std::string known;
            for (const char* k : keys) known += (known.empty() ? "" : ", ") + std::string(k);
            Fail(Key(path, item.key()), "unknown key (the keys here: " + known + ")");
        }
        return value;
    }
    const Json& Array(const Json& value, const std::string& path) const {
        if (!value.is_array()) Fail(path, "a list [...] is needed here");
        return value;
    }
    std::string Text(const Json& value, const std::string& path, bool required = false) const {
        if (!value.is_string()) Fail(path, "a text \"...\" is needed here");
        const std::string text = value.get<std::string>();
        if (required && text.empty()) Fail(path, "an empty text names nothing");
        return text;
    }
    bool Flag(const Json& value, const std::string& path) const {
        if (!value.is_boolean()) Fail(path, "true or false is needed here");
        return value.get<bool>();
    }
    double Number(const Json& value, const std::string& path) const {
        if (!value.is_number()) Fail(path, "a number is needed here");
        const double number = value.get<double>();
        if (!std::isfinite(number)) Fail(path, "the number is beyond the range of a double");
        return number;
    }
    double Positive(const Json& value, const std::string& path) const {
        const double number = Number(value, path);
        if (!(number > 0)) Fail(path, "a length above 0 is needed, not " + value.dump());
        return number;
    }
    double NotNegative(const Json& value, const std::string& path) const {
        const double number = Number(value, path);
        if (number < 0) Fail(path, "a length of 0 or more is needed, not " + value.dump());
        return number;
    }
    int Count(const Json& value, const std::string& path) const {
        if (!value.is_number_integer()) Fail(path, "a whole number is needed here");
        if (value.is_number_unsigned() ? value.get<uint64_t>() > uint64_t(kMostCount)
                                       : value.get<int64_t>() > kMostCount)
            Fail(path, "a count of at most " + std::to_string(kMostCount) + " is needed");
        if (value.get<int64_t>() < 1)
            Fail(path, "a count of 1 or more is needed, not " + value.dump());
        return static_cast<int>(value.get<int64_t>());
    }

    // The value of key in object, or null when it is not there; required keys fail.
    const Json& Get(const Json& object, const std::string& path, const char* key,
                    bool required = false) const {
        static const Json kMissing;
        const auto found = object.find(key);
        if (found != object.end()) return *found;
        if (required) Fail(path, "the key \"" + std::string(key) + "\" is needed");
        return kMissing;
    }
    static std::string Key(const std::string& path, const std::string& key) {
        return json_fields::FieldPath(path, key.c_str());
    }

private:
    // A count beyond any kitchen that still sums safely over a job.
    static constexpr int64_t kMostCount = 100000;
    const JsonSource& m_source;
};

JobUnitLine ReadUnitLine(const JobReader& r, const Json& value, const std::string& path) {
    const Json& o = r.Object(value, path, {"unit", "set", "size", "extra", "count", "label"});
    JobUnitLine line;
    line.path = path;
    line.unit = r.Text(r.Get(o, path, "unit", true), r.Key(path, "unit"), true);
    if (const Json& set = r.Get(o, path, "set"); !set.is_null()) {
        const std::string setPath = r.Key(path, "set");
        if (!set.is_object())
            r.Fail(setPath, "an object of names and values {\"W\": 900} is needed");
        for (const auto& item : set.items()) {
            const std::string at = r.Key(setPath, item.key());
            if (item.key().empty()) r.Fail(at, "a parameter needs a name");
            line.set.emplace_back(item.key(), r.Number(item.value(), at));
        }
    }
    if (const Json& size = r.Get(o, path, "size"); !size.is_null())
        line.sizes.size = r.Text(size, r.Key(path, "size"));
    if (const Json& extra = r.Get(o, path, "extra"); !extra.is_null())
        line.sizes.extra = r.Text(extra, r.Key(path, "extra"));
    if (const Json& count = r.Get(o, path, "count"); !count.is_null())
        line.count = r.Count(count, r.Key(path, "count"));
    if (const Json& label = r.Get(o, path, "label"); !label.is_null())
        line.label = r.Text(label, r.Key(path, "label"));
    return line;
}

JobPart ReadPart(const JobReader& r, const Json& value, const std::string& path) {
    const Json& o = r.Object(
        value, path, {"name", "length", "width", "thickness", "material", "count", "grain"});
    JobPart part;
    part.path = path;
    part.name = r.Text(r.Get(o, path, "name", true), r.Key(path, "name"), true);
    part.length = r.Positive(r.Get(o, path, "length", true), r.Key(path, "length"));
    part.width = r.Positive(r.Get(o, path, "width", true), r.Key(path, "width"));
    part.thickness = r.Positive(r.Get(o, path, "thickness", true), r.Key(path, "thickness"));
    if (const Json& m = r.Get(o, path, "material"); !m.is_null())
        part.material = r.Text(m, r.Key(path, "material"), true);
    if (const Json& count = r.Get(o, path, "count"); !count.is_null())
        part.count = r.Count(count, r.Key(path, "count"));
    if (const Json& grain = r.Get(o, path, "grain"); !grain.is_null())
        part.grain = r.Flag(grain, r.Key(path, "grain"));
    return part;
}

MaterialRule ReadRule(const JobReader& r, const Json& value, const std::string& path) {
    const Json& o =
        r.Object(value, path, {"material", "front", "text", "text1", "text2", "text3", "text4"});
    MaterialRule rule;
    rule.material = r.Text(r.Get(o, path, "material", true), r.Key(path, "material"), true);
    if (const Json& front = r.Get(o, path, "front"); !front.is_null())
        rule.front = r.Flag(front, r.Key(path, "front"));
    if (const Json& text = r.Get(o, path, "text"); !text.is_null())
        rule.anyText = r.Text(text, r.Key(path, "text"));
    const char* keys[4] = {"text1", "text2", "text3", "text4"};
    for (int k = 0; k < 4; ++k)
        if (const Json& text = r.Get(o, path, keys[k]); !text.is_null())
            rule.texts[k] = r.Text(text, r.Key(path, keys[k]));
    return rule;
}

JobMaterials ReadMaterials(const JobReader& r, const Json& value, const std::string& path) {
    const Json& o = r.Object(value, path, {"default", "rules"});
    JobMaterials materials;
    if (const Json& d = r.Get(o, path, "default"); !d.is_null())
        materials.fallback = r.Text(d, r.Key(path, "default"), true);
    if (const Json& rules = r.Get(o, path, "rules"); !rules.is_null()) {
        const std::string at = r.Key(path, "rules");
        for (size_t i = 0; i < r.Array(rules, at).size(); ++i)
            materials.rules.push_back(ReadRule(r, rules[i], json_fields::ElementPath(at, i)));
    }
    return materials;
}

JobStock ReadStock(const JobReader& r, const Json& value, const std::string& path) {
    const Json& o = r.Object(
        value, path, {"material", "thickness", "length", "width", "grain", "count", "price"});
    JobStock stock;
    stock.path = path;
    stock.material = r.Text(r.Get(o, path, "material", true), r.Key(path, "material"), true);
    stock.thickness = r.Positive(r.Get(o, path, "thickness", true), r.Key(path, "thickness"));
    stock.length = r.Positive(r.Get(o, path, "length", true), r.Key(path, "length"));
    stock.width = r.Positive(r.Get(o, path, "width", true), r.Key(path, "width"));
    if (const Json& grain = r.Get(o, path, "grain"); !grain.is_null())
        stock.grain = r.Flag(grain, r.Key(path, "grain"));
    if (const Json& count = r.Get(o, path, "count"); !count.is_null())
        stock.count = r.Count(count, r.Key(path, "count"));
    if (const Json& price = r.Get(o, path, "price"); !price.is_null()) {
        const double p = r.Number(price, r.Key(path, "price"));
        if (p < 0)
            r.Fail(r.Key(path, "price"), "a price of 0 or more is needed, not " + price.dump());
        stock.price = p;
    }
    return stock;
}

JobSaw ReadSaw(const JobReader& r, const Json& value, const std::string& path) {
    const Json& o = r.Object(value, path, {"kerf", "trim", "minOffcut"});
    JobSaw saw;
    if (const Json& v = r.Get(o, path, "kerf"); !v.is_null())
        saw.kerf = r.NotNegative(v, r.Key(path, "kerf"));
    if (const Json& v = r.Get(o, path, "trim"); !v.is_null())
        saw.trim = r.NotNegative(v, r.Key(path, "trim"));
    if (const Json& v = r.Get(o, path, "minOffcut"); !v.is_null())
        saw.minOffcut = r.NotNegative(v, r.Key(path, "minOffcut"));
    return saw;
}

}  // namespace

Job ReadJob(const std::string& text, const std::string& fileName) {
    Job job;
    job.source = ParseJsonSource(text, fileName);
    const Json document = std::move(job.source.value);
    job.source.value = Json();
    const JobReader r(job.source);
    const Json& o = r.Object(
        document, "",
        {"job", "codePage", "units", "parts", "materials", "stock", "saw", "edgeAllowance"});
    job.name = r.Text(r.Get(o, "", "job", true), "job", true);
    if (const Json& codePage = r.Get(o, "", "codePage"); !codePage.is_null()) {
        // A JSON integer of 0 or more reads as an unsigned one.
        const bool known = codePage.is_number_unsigned() && codePage.get<uint64_t>() <= 65535 &&
                           IsKnownCodePage(static_cast<int>(codePage.get<uint64_t>()));
        if (!known)
            r.Fail("codePage", "a code page this system knows (936, 1250, ...) is needed, not " +
                                   codePage.dump());
        job.codePage = static_cast<int>(codePage.get<uint64_t>());
    }
    if (const Json& units = r.Get(o, "", "units"); !units.is_null())
        for (size_t i = 0; i < r.Array(units, "units").size(); ++i)
            job.units.push_back(ReadUnitLine(r, units[i], json_fields::ElementPath("units", i)));
    if (const Json& parts = r.Get(o, "", "parts"); !parts.is_null())
        for (size_t i = 0; i < r.Array(parts, "parts").size(); ++i)
            job.parts.push_back(ReadPart(r, parts[i], json_fields::ElementPath("parts", i)));
    if (const Json& materials = r.Get(o, "", "materials"); !materials.is_null())
        job.materials = ReadMaterials(r, materials, "materials");
    if (const Json& stock = r.Get(o, "", "stock"); !stock.is_null())
        for (size_t i = 0; i < r.Array(stock, "stock").size(); ++i)
            job.stock.push_back(ReadStock(r, stock[i], json_fields::ElementPath("stock", i)));
    if (const Json& saw = r.Get(o, "", "saw"); !saw.is_null()) job.saw = ReadSaw(r, saw, "saw");
    if (const Json& allowance = r.Get(o, "", "edgeAllowance"); !allowance.is_null())
        job.edgeAllowance = r.NotNegative(allowance, "edgeAllowance");
    return job;
}
