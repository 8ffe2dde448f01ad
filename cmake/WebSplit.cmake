# cmake -DWASM=FILE -DGLUE=FILE -DNODE=FILE -DWASM_SPLIT=FILE -DFIRST_RUN=FILE
#       -DPRIMARY=FILE -DSECONDARY=FILE -P WebSplit.cmake
# Splits the program's WebAssembly WASM (GLUE its JavaScript) in two:
# PRIMARY, every function that the program runs up to its first wait for
# input in any way the page starts it, and SECONDARY, the rest. Which those
# are, the program itself tells: a copy made to record each function's first
# call (wasm-split --instrument) is run under NODE by FIRST_RUN
# (first-run.mjs) in each of the page's start modes, and their profiles
# decide the split. FIRST_RUN then runs PRIMARY alone in each start mode and
# fails the build where one reaches a function left in SECONDARY.
get_filename_component(work ${PRIMARY} DIRECTORY)
set(work ${work}/split)
file(REMOVE_RECURSE ${work})
file(MAKE_DIRECTORY ${work})
# The features the program is compiled with (the top CMakeLists.txt).
set(features --enable-bulk-memory --enable-nontrapping-float-to-int --enable-sign-ext --enable-mutable-globals)

function(run_step what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "splitting the program's WebAssembly: ${what} failed:\n${output}")
  endif()
endfunction()

run_step("instrumenting it" ${WASM_SPLIT} --instrument ${features} ${WASM} -o ${work}/instrumented.wasm)
run_step("its first runs" ${NODE} ${FIRST_RUN} profile ${GLUE} ${work}/instrumented.wasm ${work})
file(GLOB profiles ${work}/*.profile)
run_step("merging their profiles" ${WASM_SPLIT} --merge-profiles ${features} ${profiles} -o ${work}/first-runs.profile)
run_step("splitting it" ${WASM_SPLIT} --split ${features} --profile=${work}/first-runs.profile ${WASM}
         -o1 ${PRIMARY} -o2 ${SECONDARY})
run_step("the primary part's first runs" ${NODE} ${FIRST_RUN} check ${GLUE} ${PRIMARY})
