// selfparam lib list: the units of the data folder's unit library.
#include <memory>
#include <string>

#include "commands/command_options.h"
#include "commands/commands.h"
#include "output/library_json.h"
#include "output/parameter_list.h"
#include "store/unit_store.h"
#include "text/tool_error.h"
#include "text/tool_files.h"
#include "text/tool_text.h"

namespace {

struct ListOptions {
    StoreChoice store;
    bool json = false;
    bool parameters = false;
};

std::string ListText(const UnitStore& store, bool parameters) {
    std::string text = store.path + " (" + StoreKindName(store.kind) +
                       "): " + Counted(store.library.m_arrParamUnit.size(), "unit") + "\n";
    for (const CabinetSelfDefParamUnit& unit : store.library.m_arrParamUnit) {
        text += ForTerminal(unit.m_strFolder) + "/" + ForTerminal(unit.m_strName) + "  " +
                Counted(unit.m_arrBoard.size(), "board") + " ";
        for (const ParamData& p : unit.m_arrParam) {
            text += " " + ForTerminal(p.m_strName) + "=" + NumberText(p.m_dValue);
            if (!p.m_strRelFormula.empty()) text += " (=" + ForTerminal(p.m_strRelFormula) + ")";
        }
        text += "\n";
        if (parameters) text += ParameterLines(unit);
    }
    return text;
}

int RunList(const ListOptions& options) {
    const UnitStore store = LoadUnitStore(options.store);
    PrintOut(options.json ? UnitListJson(store).dump(2) + "\n"
                          : ListText(store, options.parameters));
    return kExitSuccess;
}

}  // namespace

void AddLibListCommand(CLI::App& group, int& status) {
    CLI::App* list = group.add_subcommand(
        "list", "the units of the unit library, a data folder's or a server's");
    auto options = std::make_shared<ListOptions>();
    AddStoreOptions(*list, options->store);
    AddCodePageOption(*list);
    list->add_flag("--json", options->json, "print JSON instead of text");
    list->add_flag("--parameters", options->parameters,
                   "print each unit's parameters below it, one a line in order: position, name, "
                   "value, description, and a relative one's formula");
    list->footer(
        "The store is the one the module reads: the server given with --db, else\n"
        "selfparamunit.mdb when the data folder holds it (its ODBC driver is found\n"
        "through the project's driver list, or the list a set ODBCSYSINI names), else\n"
        "SelfParamUnit.lib. Each unit shows as FOLDER/NAME (the unit commands take it so),\n"
        "its number of boards and its parameters NAME=VALUE, a relative one with its\n"
        "formula; with --parameters each parameter on a line of its own, with its\n"
        "position and description (the JSON gives the descriptions too).\n"
        "A password in CONNECTION is never shown. Exit status: 0 when the library was\n"
        "listed, 1 when there is none, it does not load or the server refuses or cannot\n"
        "be reached, 2 for a usage error (no such data folder).");
    list->callback([options, &status] { status = RunList(*options); });
}
