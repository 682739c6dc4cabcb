#include "svg_writer.h"

#include <cmath>
#include <iomanip>

namespace {
// A coordinate with at most three decimals, no exponent, and no "-0".
std::string Number(double v) {
    if (!std::isfinite(v)) v = 0;
    std::ostringstream out;
    out << std::fixed << std::setprecision(3) << v;
    std::string s = out.str();
    s.erase(s.find_last_not_of('0') + 1);
    if (s.back() == '.') s.pop_back();
    return s == "-0" ? "0" : s;
}

std::string Attribute(const char* name, const std::string& value) {
    return std::string(" ") + name + "=\"" + XmlEscape(value) + "\"";
}
}  // namespace

std::string XmlEscape(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (unsigned char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&apos;"; break;
            default:
                if (c >= 0x20 || c == '\t' || c == '\n' || c == '\r') out += static_cast<char>(c);
        }
    }
    return out;
}

SvgWriter::SvgWriter(double width, double height) : m_width(width), m_height(height) {}

void SvgWriter::BeginGroup(const std::string& cssClass, const std::string& id) {
    m_body << "<g" << Attribute("class", cssClass);
    if (!id.empty()) m_body << Attribute("id", id);
    m_body << ">\n";
    ++m_openGroups;
}

void SvgWriter::EndGroup() {
    if (m_openGroups == 0) return;
    m_body << "</g>\n";
    --m_openGroups;
}

void SvgWriter::Polyline(const std::vector<Point2>& points, bool closed,
                         const std::string& cssClass) {
    m_body << (closed ? "<polygon" : "<polyline") << Attribute("class", cssClass) << " points=\"";
    for (size_t i = 0; i < points.size(); ++i)
        m_body << (i ? " " : "") << Number(points[i].x) << "," << Number(points[i].y);
    m_body << "\"/>\n";
}

void SvgWriter::Line(Point2 from, Point2 to, const std::string& cssClass) {
    m_body << "<line" << Attribute("class", cssClass) << " x1=\"" << Number(from.x) << "\" y1=\""
           << Number(from.y) << "\" x2=\"" << Number(to.x) << "\" y2=\"" << Number(to.y)
           << "\"/>\n";
}

void SvgWriter::Text(Point2 at, const std::string& text, const std::string& cssClass,
                     const char* anchor) {
    m_body << "<text" << Attribute("class", cssClass) << " x=\"" << Number(at.x) << "\" y=\""
           << Number(at.y) << "\"" << Attribute("text-anchor", anchor) << ">" << XmlEscape(text)
           << "</text>\n";
}

std::string SvgWriter::Finish() {
    while (m_openGroups > 0) EndGroup();
    std::ostringstream doc;
    doc << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << Number(m_width) << "\" height=\""
        << Number(m_height) << "\" viewBox=\"0 0 " << Number(m_width) << " " << Number(m_height)
        << "\">\n"
        << "<style>\n"
        << "  .board { fill: #e8d9b5; fill-opacity: 0.5; stroke: #6b4f1d; stroke-width: 0.8; }\n"
        << "  .front { fill: #9fb7d6; fill-opacity: 0.6; stroke: #1d3f6b; stroke-width: 0.8; }\n"
        << "  .outline { fill: none; stroke: #1d3f6b; stroke-width: 1.2; }\n"
        << "  .edge { fill: none; stroke: #b0301d; stroke-width: 1; stroke-dasharray: 4 2; }\n"
        << "  .size { fill: none; stroke: #444; stroke-width: 0.5; }\n"
        << "  text { font-family: sans-serif; font-size: 11px; fill: #222; }\n"
        << "  text.title { font-size: 13px; font-weight: bold; }\n"
        << "</style>\n"
        << m_body.str() << "</svg>\n";
    return doc.str();
}
