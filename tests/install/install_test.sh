#!/usr/bin/env bash
# The package as a user meets it: installed into a temporary prefix, each installed
# header compiles alone, the host and consumer examples build against the prefix
# only (CMake package and pkg-config) and run, and the tool's database commands
# work with ODBCSYSINI unset, from the prefix and from the build tree.
#   install_test.sh SOURCE_DIR BUILD_DIR CMAKE CXX
set -euo pipefail
source_dir=$1 build_dir=$2 cmake=$3 cxx=$4
work=$(mktemp -d /tmp/selfparam-install-XXXXXX)
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"
step() { echo "== $*"; }
fail() { echo "FAIL: $*" >&2; exit 1; }
unset ODBCSYSINI

step "install into $prefix"
"$cmake" --install "$build_dir" --prefix "$prefix" >/dev/null
for f in lib/libSelfParam.so.1.0.0 bin/selfparam share/selfparam/odbc/odbcinst.ini \
    lib/cmake/SelfParam/SelfParamConfig.cmake lib/pkgconfig/selfparam.pc include/selfparam/units/param_unit.h \
    share/doc/selfparam/LICENSE; do
    [ -f "$prefix/$f" ] || fail "no $f in the prefix"
done
cmp -s "$source_dir/LICENSE" "$prefix/share/doc/selfparam/LICENSE" || fail "the installed LICENSE is not the project's"
grep -q '^License: MIT$' "$prefix/lib/pkgconfig/selfparam.pc" || fail "selfparam.pc names no licence"
grep -q '^set(SelfParam_LICENSE "MIT")$' "$prefix/lib/cmake/SelfParam/SelfParamConfig.cmake" ||
    fail "the CMake package names no licence"
[ "$(readlink "$prefix/lib/libSelfParam.so.1")" = libSelfParam.so.1.0.0 ] || fail "libSelfParam.so.1 is no link to 1.0.0"
readelf -d "$prefix/lib/libSelfParam.so.1.0.0" | grep -q 'Library soname: \[libSelfParam.so.1\]' || fail "no SONAME"
[ -z "$(find "$prefix/include" -name '*_test*')" ] || fail "test files among the installed headers"

step "each installed header compiles alone"
odbc_flags=$(pkg-config --cflags odbc)
find "$prefix/include/selfparam" -name '*.h' | sort >"$work/headers"
[ "$(wc -l <"$work/headers")" -gt 50 ] || fail "few headers installed"
compile_alone() {  # HEADER: a translation unit of that one header, as a consumer includes it
    local name=${1#"$prefix/include/"}
    echo "#include <$name>" | "$cxx" -std=c++17 -Wall -Wextra -Werror -fsyntax-only $odbc_flags \
        -I"$prefix/include" -I"$prefix/include/selfparam" -x c++ - || { echo "in $name" >&2; return 1; }
}
export -f compile_alone
export prefix cxx odbc_flags
xargs -P 4 -n 1 bash -c 'compile_alone "$0"' <"$work/headers" || fail "an installed header does not compile alone"

step "a data folder with selfparamunit.mdb"
kitdat="$work/kitdat"
mkdir -p "$kitdat" "$work/libonly"
"$prefix/bin/selfparam" pack "$source_dir/examples/kitdat/SelfParamUnit.lib.json" -o "$kitdat/SelfParamUnit.lib"
cp "$kitdat/SelfParamUnit.lib" "$work/libonly/"

step "the examples, built against the prefix only"
"$cmake" -S "$source_dir/examples/host" -B "$work/host" -DCMAKE_PREFIX_PATH="$prefix" \
    -DCMAKE_CXX_COMPILER="$cxx" >/dev/null
"$cmake" --build "$work/host" >/dev/null
"$work/host/host" "$prefix/lib/libSelfParam.so.1" "$work/libonly" Base | tee "$work/host.out"
grep -q "unloaded; its exit: unit library released, class library exit" "$work/host.out" || fail "host: the exit"
"$cmake" -S "$source_dir/examples/consumer" -B "$work/consumer" -DCMAKE_PREFIX_PATH="$prefix" \
    -DCMAKE_CXX_COMPILER="$cxx" >/dev/null
"$cmake" --build "$work/consumer" >/dev/null
"$work/consumer/consumer"
export PKG_CONFIG_PATH="$prefix/lib/pkgconfig"
pkg-config --validate selfparam || fail "pkg-config does not take selfparam.pc"
# shellcheck disable=SC2046
"$cxx" -std=c++17 -Wall -Wextra -Werror "$source_dir/examples/consumer/consumer.cpp" \
    $(pkg-config --cflags --libs selfparam) -Wl,-rpath,"$(pkg-config --variable=libdir selfparam)" \
    -o "$work/consumer-pc"
"$work/consumer-pc"
unset PKG_CONFIG_PATH

for tool in "$prefix/bin/selfparam" "$build_dir/bin/selfparam"; do
    step "$tool with ODBCSYSINI unset"
    rm -f "$kitdat/selfparamunit.mdb"
    "$tool" lib convert SelfParamUnit.lib selfparamunit.mdb --kitdat "$kitdat"
    "$tool" lib list --kitdat "$kitdat" | tee "$work/list.out"
    grep -q "selfparamunit.mdb (database): 4 units" "$work/list.out" || fail "$tool lib list"
    "$tool" unit show Base --size 900 --kitdat "$kitdat" >"$work/show.out"
    head -2 "$work/show.out"
    grep -q "W=900" "$work/show.out" || fail "$tool unit show"
done

step "the host over the database: the unit comes from its row, no unit library is loaded"
"$work/host/host" "$prefix/lib/libSelfParam.so.1" "$kitdat" Base | tee "$work/host.out"
[ "$(grep -c "unloaded; its exit: no unit library loaded, class library exit" "$work/host.out")" = 2 ] ||
    fail "host over the database: the exit"

step "the installed library reads the list of its own prefix"
cp -a "$prefix" "$work/moved"
mkdir "$work/driver"
driver=$(sed -n 's|^Driver=\(.*libsqlite3odbc.so\)$|\1|p' "$prefix/share/selfparam/odbc/odbcinst.ini")
[ -f "$driver" ] || fail "the project's list names no SQLite3 driver that is there"
ln -s "$driver" "$work/driver/libsqlite3odbc.so"
sed -i "s|^Driver=.*libsqlite3odbc.so\$|Driver=$work/driver/libsqlite3odbc.so|" "$work/moved/share/selfparam/odbc/odbcinst.ini"
LD_DEBUG=files "$work/moved/bin/selfparam" lib list --kitdat "$kitdat" >"$work/moved.out" 2>"$work/moved.debug"
grep -q "file=$work/driver/libsqlite3odbc.so" "$work/moved.debug" || fail "the moved prefix's list was not the one read"
sed -i "s|^Driver=$work/driver/|Driver=/nowhere/|" "$work/moved/share/selfparam/odbc/odbcinst.ini"
LD_DEBUG=files "$work/moved/bin/selfparam" lib list --kitdat "$kitdat" >"$work/moved.out" 2>"$work/moved.debug"
grep -q "file=$driver " "$work/moved.debug" || fail "a list's missing driver: not the one at its Debian place"
echo "the package installs, builds its examples and runs without ODBCSYSINI"
