#include "unit_cutlist_command.h"

#include <memory>
#include <string>

#include "command_support.h"
#include "frame/platform/text.h"
#include "json_fields.h"
#include "units/param_unit.h"

namespace {

const char kCommand[] = "unit cutlist";

struct CutlistOptions {
    UnitOptions unit;
    bool json = false;
};

// "START-END STYLE" for each edge band, "; " between them.
std::string EdgesText(const CabinetParamBoard& board) {
    std::string text;
    for (const tagBoardEdge& e : board.m_arrEdge)
        text += (text.empty() ? "" : "; ") + std::to_string(e.nStart) + "-" + std::to_string(e.nEnd) + " " +
                ForPeople(e.csStyle);
    return text;
}

std::string CutlistCsv(const CabinetSelfDefParamUnit& unit, const PlacedUnit& placed) {
    std::string text = "board,text1,text2,text3,text4,size1,size2,size3,edges,texture\n";
    for (const PlacedBoard& b : placed.boards) {
        if (!b.conditionsHold) continue;
        const CabinetParamBoard& board = unit.m_arrBoard[b.index];
        text += std::to_string(b.index);
        for (const std::string& t : b.texts) text += "," + CsvField(ForPeople(t));
        for (double size : b.sizes) text += "," + NumberText(size);
        text += "," + CsvField(EdgesText(board)) + "," + std::to_string(board.m_Texture.m_nStyle) + "\n";
    }
    return text;
}

Json CutlistJson(const CabinetSelfDefParamUnit& unit, const PlacedUnit& placed) {
    const JsonForms forms{GetActiveCodePage()};
    Json rows = Json::array();
    for (const PlacedBoard& b : placed.boards) {
        if (!b.conditionsHold) continue;
        const CabinetParamBoard& board = unit.m_arrBoard[b.index];
        Json texts = Json::array(), edges = Json::array();
        for (const std::string& t : b.texts) texts.push_back(forms.Text(t));
        for (const tagBoardEdge& e : board.m_arrEdge)
            edges.push_back({{"start", e.nStart}, {"end", e.nEnd}, {"style", forms.Text(e.csStyle)}});
        rows.push_back({{"board", b.index},
                        {"texts", texts},
                        {"sizes", {DoubleToJson(b.sizes[0]), DoubleToJson(b.sizes[1]), DoubleToJson(b.sizes[2])}},
                        {"edges", edges},
                        {"texture", board.m_Texture.m_nStyle}});
    }
    return {{"unit", forms.Text(placed.name)}, {"boards", rows}};
}

int RunCutlist(const CutlistOptions& options) {
    CabinetSelfDefParamUnit unit;
    PlacedUnit placed;
    if (const int status = PlaceNamedUnit(kCommand, options.unit, unit, placed)) return status;
    return PrintOut(kCommand, options.json ? CutlistJson(unit, placed).dump(2) + "\n" : CutlistCsv(unit, placed));
}

}  // namespace

void AddUnitCutlistCommand(CLI::App& group, int& status) {
    CLI::App* cutlist = group.add_subcommand("cutlist", "the boards of a placed unit, one row each (CSV)");
    auto options = std::make_shared<CutlistOptions>();
    AddUnitOptions(*cutlist, options->unit);
    cutlist->add_flag("--json", options->json, "print JSON instead of CSV");
    cutlist->footer(
        "The unit is placed as unit show places it. One row for each board whose\n"
        "conditions hold: its index, its four texts, its three sizes, its edge bands\n"
        "(\"START-END STYLE\", \"; \" between them) and its texture style (-1: none).\n"
        "CSV fields are quoted when they hold a comma, a quote or a line break.\n"
        "Exit status: 0 when the list was printed, 1 when the unit or the library is\n"
        "not there or does not load, 2 for a usage error.");
    cutlist->callback([options, &status] { status = RunCutlist(*options); });
}
