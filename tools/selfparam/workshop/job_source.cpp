#include "workshop/job_source.h"

#include <cstddef>
#include <cstdio>
#include <iterator>
#include <vector>

#include "text/tool_error.h"

namespace {

constexpr size_t kDeepest = 64;

// The text's characters, counting the line breaks passed, so that the parser's
// events know the line the reader is on.
class CountingIterator {
public:
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    CountingIterator(const char* at, int* breaks) : m_at(at), m_breaks(breaks) {}
    reference operator*() const { return *m_at; }
    CountingIterator& operator++() {
        if (*m_at == '\n') ++*m_breaks;
        ++m_at;
        return *this;
    }
    CountingIterator operator++(int) {
        CountingIterator before = *this;
        ++*this;
        return before;
    }
    bool operator==(const CountingIterator& other) const { return m_at == other.m_at; }
    bool operator!=(const CountingIterator& other) const { return m_at != other.m_at; }

private:
    const char* m_at;
    int* m_breaks;
};

// Builds the document from the parser's events, keeping each value's path and line.
class SourceBuilder : public nlohmann::json_sax<Json> {
public:
    SourceBuilder(JsonSource& source, const int& breaks) : m_source(source), m_breaks(breaks) {}
    const std::string& Problem() const { return m_problem; }

    bool null() override { return Value(nullptr); }
    bool boolean(bool v) override { return Value(v); }
    bool number_integer(number_integer_t v) override { return Value(v); }
    bool number_unsigned(number_unsigned_t v) override { return Value(v); }
    bool number_float(number_float_t v, const string_t&) override { return Value(v); }
    bool string(string_t& v) override { return Value(v); }
    bool binary(binary_t&) override { return Value(nullptr); }
    bool start_object(std::size_t) override { return Open(Json::object()); }
    bool start_array(std::size_t) override { return Open(Json::array()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool key(string_t& name) override {
        OpenValue& top = m_open.back();
        const std::string path = json_fields::FieldPath(top.path, name.c_str());
        if (top.value->contains(name))
            return Stop(Here() + ": " + path + ": given twice in one object");
        m_key = name;
        m_source.lines[path] = Line();
        return true;
    }
    bool parse_error(std::size_t, const std::string&,
                     const nlohmann::detail::exception& e) override {
        // "[json.exception.parse_error.101] parse error at line 3, column 5: syntax error ..."
        // becomes "FILE:3: column 5: syntax error ..."; an error without a place (a
        // number out of range) takes the line the reader is on.
        std::string what = e.what();
        const size_t end = what.find("] ");
        if (what.compare(0, 1, "[") == 0 && end != std::string::npos) what.erase(0, end + 2);
        int line = 0, column = 0, used = 0;
        if (std::sscanf(what.c_str(), "parse error at line %d, column %d: %n", &line, &column,
                        &used) == 2 &&
            used > 0)
            return Stop(m_source.fileName + ":" + std::to_string(line) + ": column " +
                        std::to_string(column) + ": " + what.substr(used));
        return Stop(Here() + ": " + what);
    }

private:
    struct OpenValue {
        Json* value;
        std::string path;
    };

    int Line() const { return m_breaks + 1; }
    std::string Here() const { return m_source.fileName + ":" + std::to_string(Line()); }
    bool Stop(const std::string& problem) {
        m_problem = problem;
        return false;
    }

    // Where the next value goes, and its path: the document itself, the key just
    // read, or the next element of an array.
    Json* Place(std::string& path) {
        if (m_open.empty()) {
            path = "";
            m_source.lines[path] = Line();
            return &m_source.value;
        }
        OpenValue& top = m_open.back();
        if (top.value->is_object()) {
            path = json_fields::FieldPath(top.path, m_key.c_str());
            return &(*top.value)[m_key];
        }
        path = json_fields::ElementPath(top.path, top.value->size());
        m_source.lines[path] = Line();
        top.value->push_back(nullptr);
        return &top.value->back();
    }
    template <class T>
    bool Value(T&& v) {
        std::string path;
        *Place(path) = std::forward<T>(v);
        return true;
    }
    bool Open(Json empty) {
        if (m_open.size() >= kDeepest)
            return Stop(Here() + ": values nested deeper than 64 levels");
        std::string path;
        Json* at = Place(path);
        *at = std::move(empty);
        m_open.push_back({at, path});
        return true;
    }
    bool Close() {
        m_open.pop_back();
        return true;
    }

    JsonSource& m_source;
    const int& m_breaks;
    std::vector<OpenValue> m_open;
    std::string m_key, m_problem;
};

}  // namespace

std::string JsonSource::Where(const std::string& path) const {
    // The nearest holder: "units[2].set.W", then "units[2].set", "units[2]", "units", "".
    const std::string shown = path.empty() ? "" : ": " + path;
    std::string at = path;
    while (true) {
        const auto found = lines.find(at);
        if (found != lines.end()) return fileName + ":" + std::to_string(found->second) + shown;
        if (at.empty()) return fileName + shown;
        const size_t cut = at.find_last_of(".[");
        at.erase(cut == std::string::npos ? 0 : cut);
    }
}

JsonSource ParseJsonSource(const std::string& text, const std::string& fileName) {
    JsonSource source;
    source.fileName = fileName;
    int breaks = 0;
    SourceBuilder builder(source, breaks);
    const char* begin = text.data();
    const bool parsed = Json::sax_parse(CountingIterator(begin, &breaks),
                                        CountingIterator(begin + text.size(), &breaks), &builder);
    if (!parsed) throw UsageError(builder.Problem());
    return source;
}
