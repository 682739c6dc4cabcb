#include "commands/command_options.h"

#include "frame/platform/text.h"
#include "text/tool_error.h"

CLI::Option* AddKitdatOption(CLI::App& command, std::string& folder) {
    return command
        .add_option("--kitdat", folder,
                    "the data folder (default: the module's own, the folder kitdat beside the "
                    "folder that holds the tool's bin folder)")
        ->type_name("DIR");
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
}

void AddUnitOptions(CLI::App& command, UnitRequest& request) {
    command.add_option("NAME", request.name, "the unit's name (without regard to case)")
        ->required()
        ->type_name("");
    AddStoreOptions(command, request.store);
    AddSizeOptions(command, request.sizes);
}

CLI::Option* AddCodePageOption(CLI::App& command, int& codePage) {
    return command
        .add_option("--code-page", codePage,
                    "the code page of the library's texts (default: the active one, 936; 1250 for "
                    "central European names)")
        ->type_name("N");
}

void UseCodePage(int codePage) {
    if (!codePage) return;
    if (!IsKnownCodePage(codePage))
        throw UsageError("unknown code page " + std::to_string(codePage));
    SetActiveCodePage(codePage);
}
