#include "commands/command_options.h"

#include <exception>

#include "frame/platform/text.h"
#include "output/parameter_list.h"
#include "store/unit_store.h"
#include "text/code_page.h"
#include "units/param_unit.h"

namespace {
// An option given with an empty value names nothing: a usage error rather than the
// default taken unseen.
CLI::Validator NotEmpty(const std::string& what) {
    return CLI::Validator(
        [what](const std::string& value) {
            return value.empty() ? "an empty " + what + " names nothing" : std::string();
        },
        "", "NotEmpty");
}

// The help cannot know the library's units before it is parsed; given NAME (and
// the store), it reads the store and lists that unit's parameters.
std::string UnitParametersHelp(const UnitRequest& request) {
    const std::string how =
        "The unit's parameters in order, with their descriptions: selfparam lib list\n"
        "--parameters lists every unit's; NAME given with --help lists that unit's here.";
    if (request.name.empty()) return how;
    try {
        const CabinetSelfDefParamUnit unit = FindUnit(request.store, request.name);
        return "The parameters of " + UnitShown(unit) +
               " in order (--size gives the first three, --extra those\n"
               "from the fourth on, --set any by its name):\n" +
               ParameterLines(unit);
    } catch (const std::exception& e) {
        return how + "\n(" + request.name + ": " + e.what() + ")";
    }
}

}  // namespace

CLI::Option* AddKitdatOption(CLI::App& command, std::string& folder) {
    return command
        .add_option("--kitdat", folder,
                    "the data folder (default: the module's own, the folder kitdat beside the "
                    "folder that holds the tool's bin folder)")
        ->type_name("DIR")
        ->check(NotEmpty("DIR"));
}

void AddStoreOptions(CLI::App& command, StoreChoice& choice) {
    CLI::Option* kitdat = AddKitdatOption(command, choice.kitdat);
    command
        .add_option("--db", choice.db,
                    "a unit library on a database server: an ODBC connection text or data source "
                    "name of the "
                    "driver \"PostgreSQL Unicode\" (login and password: UID= and PWD= in it, or "
                    "SELFPARAM_DB_LOGIN and SELFPARAM_DB_PASSWORD)")
        ->type_name("CONNECTION")
        ->check(NotEmpty("CONNECTION"))
        ->excludes(kitdat);
}

void AddSizeOptions(CLI::App& command, SizeTexts& texts) {
    command
        .add_option("--size", texts.size,
                    "the unit's width, depth and height, W,D,H (fewer keep the unit's own)")
        ->type_name("W,D,H");
    command
        .add_option("--extra", texts.extra,
                    "the values of the parameters from the fourth on, v1,v2,... in order; more "
                    "values than the unit has such parameters are refused as a usage error, "
                    "so that a value meant for another unit is never dropped unseen")
        ->type_name("V1,V2,...");
    command
        .add_option("--set", texts.sets,
                    "the value of one parameter by its name (W, D and H too), as often as "
                    "needed; a name the unit does not have, one given twice (here or by "
                    "position) or a relative parameter (it follows its formula) is refused")
        ->type_name("NAME=VALUE")
        ->take_all()
        ->expected(1);
}

void AddUnitOptions(CLI::App& command, UnitRequest& request) {
    command
        .add_option("NAME", request.name,
                    "the unit as lib list shows it, FOLDER/NAME, or its NAME alone when one folder "
                    "holds units of that name (without regard to case)")
        ->required()
        ->type_name("");
    request.command =
        (command.get_parent() ? command.get_parent()->get_name() + " " : "") + command.get_name();
    AddStoreOptions(command, request.store);
    AddSizeOptions(command, request.sizes);
    command.add_flag("--allow-failing", request.allowFailing,
                     "give the output although a formula fails or a board's size comes out 0 or "
                     "below (the findings still go to standard error, and the exit status is 0)");
    AddCodePageOption(command);
    command.footer([&request] { return UnitParametersHelp(request); });
}

void AddCodePageOption(CLI::App& command, int* given) {
    CLI::App* app = &command;
    command
        .add_option_function<std::string>(
            "--code-page",
            [app, given](const std::string& text) {
                // The callback runs for every command of the tool, given or not;
                // only the one that runs chooses.
                if (!app->parsed()) return;
                const int codePage = ChooseCodePage(text);
                if (given) *given = text.empty() ? 0 : codePage;
                SetActiveCodePage(codePage);
            },
            "the code page of the library's texts (default: SELFPARAM_CODE_PAGE, else 936; e.g. "
            "1250 Central European, 1252 Western European)")
        ->type_name("N")
        ->force_callback();
}
