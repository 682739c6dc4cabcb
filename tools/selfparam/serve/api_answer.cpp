#include "serve/api_answer.h"

const char kJsonType[] = "application/json; charset=utf-8";

std::string JsonText(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

ApiAnswer JsonAnswer(const Json& value, int status) {
    return {status, kJsonType, JsonText(value) + "\n"};
}

ApiAnswer ErrorAnswer(int status, const std::string& message) {
    return JsonAnswer({{"error", message}}, status);
}
