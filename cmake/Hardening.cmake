# The hardening a Debian package is expected to carry (what dpkg-buildflags
# gives with hardening=+all), so that a plain build has it too. Each kind of
# flag is added only where the flags set from outside (CXXFLAGS, LDFLAGS,
# -DCMAKE_CXX_FLAGS=..., as a package build sets them) name none of its kind:
# those stay in charge, whether they turn it on, off or to another level.
# UNTERSETZUNG_HARDENING=OFF adds none.
#
# UNT_HARDENED tells the tests whether every kind is this build's to choose,
# so that the programs must show all of it.
set(UNT_HARDENED OFF)
# WebAssembly has none of these; it runs in the browser's sandbox.
if(NOT UNTERSETZUNG_HARDENING OR EMSCRIPTEN)
  return()
endif()
set(UNT_HARDENED ON)

include(CheckCXXCompilerFlag)
include(CheckCXXSourceCompiles)
include(CheckLinkerFlag)

string(TOUPPER "${CMAKE_BUILD_TYPE}" build_type)
set(outside_compile_flags "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${build_type}}")
set(outside_link_flags "${CMAKE_EXE_LINKER_FLAGS} ${CMAKE_EXE_LINKER_FLAGS_${build_type}}")

# unt_harden_compile(KIND_REGEX FLAG): FLAG, where the compiler takes it and the
# outside flags match nothing of KIND_REGEX.
function(unt_harden_compile kind flag)
  if(outside_compile_flags MATCHES "${kind}")
    set(UNT_HARDENED OFF PARENT_SCOPE)
    return()
  endif()
  string(MAKE_C_IDENTIFIER "UNT_HAS${flag}" supported)
  check_cxx_compiler_flag(${flag} ${supported})
  if(${supported})
    add_compile_options(${flag})
  endif()
endfunction()

# unt_harden_link(KIND_REGEX OPTION): the linker option -z OPTION likewise.
function(unt_harden_link kind option)
  if(outside_link_flags MATCHES "${kind}")
    set(UNT_HARDENED OFF PARENT_SCOPE)
    return()
  endif()
  string(MAKE_C_IDENTIFIER "UNT_HAS_LINKER_${option}" supported)
  check_linker_flag(CXX "LINKER:-z,${option}" ${supported})
  if(${supported})
    add_link_options("LINKER:-z,${option}")
  endif()
endfunction()

unt_harden_compile("-f(no-)?stack-protector" -fstack-protector-strong)
unt_harden_compile("-f(no-)?stack-clash-protection" -fstack-clash-protection)
unt_harden_compile("-f(no-)?cf-protection" -fcf-protection)

unt_harden_link("-z[, ]*(no)?relro" relro)
unt_harden_link("-z[, ]*(now|lazy)" now)

# Position-independent programs, so that address-space randomisation moves
# them too (most Linux distributions' compilers make them so anyway). -fPIE,
# not the -fPIC that CMake's POSITION_INDEPENDENT_CODE would give the
# libraries: their code ends up in programs. Shared libraries (only a test's
# fault library) keep CMake's own -fPIC.
if(outside_compile_flags MATCHES "-f(no-)?(pie|PIE)" OR outside_link_flags MATCHES "-(no-)?pie")
  set(UNT_HARDENED OFF)
else()
  check_cxx_compiler_flag(-fPIE UNT_HAS_FPIE)
  check_linker_flag(CXX -pie UNT_HAS_PIE)
  if(UNT_HAS_FPIE AND UNT_HAS_PIE)
    add_compile_options("$<$<NOT:$<STREQUAL:$<TARGET_PROPERTY:TYPE>,SHARED_LIBRARY>>:-fPIE>")
    add_link_options("$<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:-pie>")
  endif()
endif()

# Fortified libc calls need the optimiser (without it glibc warns and checks
# nothing), so they come in the optimising build types, and in every one when
# the outside flags optimise (as in Debian's build type None); the sanitizers
# check the same calls better themselves. Level 3 also checks sizes known only
# at run time, where the compiler can say them.
if(outside_compile_flags MATCHES "_FORTIFY_SOURCE" OR UNTERSETZUNG_SANITIZE OR UNTERSETZUNG_FUZZ)
  set(UNT_HARDENED OFF)
  return()
endif()
check_cxx_source_compiles("int main() { char b[4]; return static_cast<int>(__builtin_dynamic_object_size(b, 0)); }"
                          UNT_HAS_DYNAMIC_OBJECT_SIZE)
set(fortify_level 2)
if(UNT_HAS_DYNAMIC_OBJECT_SIZE)
  set(fortify_level 3)
endif()
if(outside_compile_flags MATCHES "(^| )-O([1-9gsz]|fast)?( |$)")
  set(optimised 1)
else()
  set(optimised "$<CONFIG:Release,RelWithDebInfo,MinSizeRel>")
  if(NOT build_type MATCHES "^(RELEASE|RELWITHDEBINFO|MINSIZEREL)$")
    set(UNT_HARDENED OFF)
  endif()
endif()
# -U first: some compilers define a level of their own already.
add_compile_options("$<${optimised}:-U_FORTIFY_SOURCE>" "$<${optimised}:-D_FORTIFY_SOURCE=${fortify_level}>")
