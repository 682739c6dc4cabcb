#include "commands/command_options.h"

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
}

void AddUnitOptions(CLI::App& command, UnitRequest& request) {
    command.add_option("NAME", request.name, "the unit's name (without regard to case)")
        ->required()
        ->type_name("");
    AddStoreOptions(command, request.store);
    AddSizeOptions(command, request.sizes);
}
