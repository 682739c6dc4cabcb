#include "output/svg_writer.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace {
// The thousandths of a >= 0, rounded as printf's "%.3f" rounds (to the nearest,
// a tie to even, on the exact value); false where that needs the exact value: a
// too large for a * 1000 to be within 2^-21 of its exact product, or that product
// within 1e-6 of a tie.
bool Thousandths(double a, uint64_t& n) {
    const double p = a * 1000;
    if (!(p < 4294967296.0)) return false;
    n = static_cast<uint64_t>(p);
    const double part = p - static_cast<double>(n);
    if (std::fabs(part - 0.5) < 1e-6) return false;
    if (part > 0.5) ++n;
    return true;
}

// A coordinate with at most three decimals, no exponent, and no "-0", appended
// without a stream: a drawing holds thousands of them.
void AppendNumber(std::string& out, double v) {
    if (!std::isfinite(v)) v = 0;
    uint64_t n = 0;
    char text[400];
    char* end = text;
    if (Thousandths(std::fabs(v), n)) {
        if (n == 0) {
            out += '0';
            return;
        }
        if (v < 0) *end++ = '-';
        end = std::to_chars(end, text + sizeof text, n / 1000).ptr;
        const unsigned fraction = static_cast<unsigned>(n % 1000);
        if (fraction) {
            *end++ = '.';
            *end++ = static_cast<char>('0' + fraction / 100);
            *end++ = static_cast<char>('0' + fraction / 10 % 10);
            *end++ = static_cast<char>('0' + fraction % 10);
            while (end[-1] == '0') --end;
        }
    } else {
        end = std::to_chars(text, text + sizeof text, v, std::chars_format::fixed, 3).ptr;
        while (end[-1] == '0') --end;
        if (end[-1] == '.') --end;
    }
    out.append(text, end);
}

void AppendAttribute(std::string& out, const char* name, const std::string& value) {
    out += ' ';
    out += name;
    out += "=\"";
    out += XmlEscape(value);
    out += '"';
}

void AppendCoordinate(std::string& out, const char* name, double v) {
    out += ' ';
    out += name;
    out += "=\"";
    AppendNumber(out, v);
    out += '"';
}
}  // namespace

std::string XmlEscape(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (unsigned char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&apos;";
                break;
            default:
                if (c >= 0x20 || c == '\t' || c == '\n' || c == '\r') out += static_cast<char>(c);
        }
    }
    return out;
}

// The document is written as it grows, its head first, so that Finish has only
// to close it.
SvgWriter::SvgWriter(double width, double height) {
    m_body.reserve(1 << 16);
    m_body +=
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\"";
    AppendCoordinate(m_body, "width", width);
    AppendCoordinate(m_body, "height", height);
    m_body += " viewBox=\"0 0 ";
    AppendNumber(m_body, width);
    m_body += ' ';
    AppendNumber(m_body, height);
    m_body +=
        "\">\n"
        "<style>\n"
        "  .board { fill: #e8d9b5; fill-opacity: 0.5; stroke: #6b4f1d; stroke-width: 0.8; }\n"
        "  .front { fill: #9fb7d6; fill-opacity: 0.6; stroke: #1d3f6b; stroke-width: 0.8; }\n"
        "  .outline { fill: none; stroke: #1d3f6b; stroke-width: 1.2; }\n"
        "  .edge { fill: none; stroke: #b0301d; stroke-width: 1; stroke-dasharray: 4 2; }\n"
        "  .size { fill: none; stroke: #444; stroke-width: 0.5; }\n"
        "  text { font-family: sans-serif; font-size: 11px; fill: #222; }\n"
        "  text.title { font-size: 13px; font-weight: bold; }\n"
        "  text.mark { font-size: 9px; fill: #7a1d0e; }\n"
        "</style>\n";
}

void SvgWriter::BeginGroup(const std::string& cssClass, const std::string& id) {
    m_body += "<g";
    AppendAttribute(m_body, "class", cssClass);
    if (!id.empty()) AppendAttribute(m_body, "id", id);
    m_body += ">\n";
    ++m_openGroups;
}

void SvgWriter::EndGroup() {
    if (m_openGroups == 0) return;
    m_body += "</g>\n";
    --m_openGroups;
}

void SvgWriter::Polyline(const std::vector<Point2>& points, bool closed,
                         const std::string& cssClass) {
    m_body += closed ? "<polygon" : "<polyline";
    AppendAttribute(m_body, "class", cssClass);
    m_body += " points=\"";
    for (size_t i = 0; i < points.size(); ++i) {
        if (i) m_body += ' ';
        AppendNumber(m_body, points[i].x);
        m_body += ',';
        AppendNumber(m_body, points[i].y);
    }
    m_body += "\"/>\n";
}

void SvgWriter::Line(Point2 from, Point2 to, const std::string& cssClass) {
    m_body += "<line";
    AppendAttribute(m_body, "class", cssClass);
    AppendCoordinate(m_body, "x1", from.x);
    AppendCoordinate(m_body, "y1", from.y);
    AppendCoordinate(m_body, "x2", to.x);
    AppendCoordinate(m_body, "y2", to.y);
    m_body += "/>\n";
}

void SvgWriter::Text(Point2 at, const std::string& text, const std::string& cssClass,
                     const char* anchor) {
    m_body += "<text";
    AppendAttribute(m_body, "class", cssClass);
    AppendCoordinate(m_body, "x", at.x);
    AppendCoordinate(m_body, "y", at.y);
    AppendAttribute(m_body, "text-anchor", anchor);
    m_body += '>';
    m_body += XmlEscape(text);
    m_body += "</text>\n";
}

std::string SvgWriter::Finish() {
    while (m_openGroups > 0) EndGroup();
    m_body += "</svg>\n";
    return std::move(m_body);
}
