#!/usr/bin/python3
# Every symbol a module needs when a program opens it is there: the program
# exports it, or a library that the program or the module loads defines it.
# (A symbol of the program's own static libraries that only a module uses is
# not linked into the program; the module would then be refused when play
# first needs it.) Prints each missing symbol, demangled; exits 1 if any.
#   test_modulesymbols.py PROGRAM=MODULE[,MODULE...] [PROGRAM=MODULE...]
# Each library's symbols are read once for all programs, and the libraries
# a program or module loads only through another one are read only for the
# symbols its own libraries left open.
import functools
import os
import subprocess
import sys


def run(*command):
    return subprocess.run(command, check=True, capture_output=True, text=True).stdout


@functools.lru_cache(maxsize=None)
def defined(path):
    symbols = set()
    for line in run("nm", "-D", "--defined-only", path).splitlines():
        fields = line.split()
        if len(fields) >= 3:
            symbols.add(fields[2].split("@")[0])
    return frozenset(symbols)


def undefined(path):
    symbols = set()
    for line in run("nm", "-D", "--undefined-only", path).splitlines():
        fields = line.split()
        if len(fields) >= 2 and fields[0] == "U":
            symbols.add(fields[1].split("@")[0])
    return symbols


@functools.lru_cache(maxsize=None)
def loaded(path):
    """Every library the dynamic linker loads for `path`, by name."""
    libraries = {}
    for line in run("ldd", path).splitlines():
        fields = line.split()
        if len(fields) >= 3 and fields[1] == "=>" and fields[2].startswith("/"):
            libraries[fields[0]] = fields[2]
    return libraries


@functools.lru_cache(maxsize=None)
def direct(path):
    """The libraries `path` names itself (its DT_NEEDED entries)."""
    names = []
    for line in run("readelf", "-d", "-W", path).splitlines():
        if "(NEEDED)" in line and "[" in line:
            names.append(line.split("[", 1)[1].rstrip("]"))
    libraries = loaded(path)
    return [libraries[name] for name in names if name in libraries]


def missing_symbols(program, module):
    open_symbols = undefined(module) - defined(module) - defined(program)
    # Nearest first: what the module and the program name themselves, then everything they bring in.
    for library in direct(module) + direct(program) + sorted(set(loaded(module).values()) | set(loaded(program).values())):
        if not open_symbols:
            break
        open_symbols -= defined(library)
    return open_symbols


def demangled(symbols):
    return run("c++filt", *sorted(symbols)).splitlines() if symbols else []


def main(arguments):
    status = 0
    for argument in arguments:
        program, _, modules = argument.partition("=")
        modules = [module for module in modules.split(",") if module]
        for module in modules:
            missing = missing_symbols(program, module)
            if missing:
                print(f"{os.path.basename(module)} needs what {os.path.basename(program)} does not hold:")
                for symbol in demangled(missing):
                    print(f"  {symbol}")
                status = 1
        if status == 0:
            print(f"{os.path.basename(program)} holds every symbol of: "
                  + " ".join(os.path.basename(module) for module in modules))
    return status


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
