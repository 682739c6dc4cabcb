#!/usr/bin/env bash
# The library alone, as a project that adds the checkout with add_subdirectory
# meets it: configured with SELFPARAM_TOOL=OFF while the tool's and the tests'
# packages (CLI11, nlohmann-json, GoogleTest) cannot be found, with pkg-config asked
# for ODBC alone (not cpp-httplib, cairo, ...), the demo consumer builds against
# SelfParam::SelfParam with its installed include form and runs, and none of the
# tool's targets is there.
#   subproject_test.sh SOURCE_DIR CMAKE GENERATOR CXX
set -euo pipefail
source_dir=$1 cmake=$2 generator=$3 cxx=$4
work=$(mktemp -d /tmp/selfparam-subproject-XXXXXX)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

mkdir "$work/project"
cat >"$work/project/CMakeLists.txt" <<CMAKE
cmake_minimum_required(VERSION 3.21)
project(Kitchen LANGUAGES CXX)
add_subdirectory("$source_dir" selfparam)
add_executable(consumer "$source_dir/examples/consumer/consumer.cpp")
target_compile_options(consumer PRIVATE -Wall -Wextra -Werror)
target_link_libraries(consumer PRIVATE SelfParam::SelfParam)
foreach(tool_target selfparam selfparam_commands selfparam_tests)
  if(TARGET \${tool_target})
    message(FATAL_ERROR "the library alone defines the target \${tool_target}")
  endif()
endforeach()
CMAKE

# No build type: the library compiles unoptimized, which is quickest.
"$cmake" -S "$work/project" -B "$work/build" -G "$generator" -DCMAKE_CXX_COMPILER="$cxx" \
    -DSELFPARAM_TOOL=OFF -DCMAKE_DISABLE_FIND_PACKAGE_CLI11=ON -DCMAKE_DISABLE_FIND_PACKAGE_nlohmann_json=ON \
    -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON >"$work/configure.log" 2>&1 ||
    { cat "$work/configure.log"; fail "the project does not configure"; }
# Of pkg-config's modules, the library looks for the ODBC driver manager alone.
checked=$(sed -n 's/^__pkg_config_checked_\([A-Za-z0-9_]*\):.*/\1/p' "$work/build/CMakeCache.txt" | sort | xargs)
[ "$checked" = ODBC ] || fail "pkg-config was asked for $checked"
"$cmake" --build "$work/build" >"$work/build.log" 2>&1 ||
    { tail -n 40 "$work/build.log"; fail "the project does not build"; }
"$work/build/consumer" || fail "the consumer"
echo "the library builds alone inside another project"
