# cmake -DPROGRAMS=<test programs> -P ReadableCaseNames.cmake: fails when a test program lists
# a case of a parameterised test as raw bytes or as an address, which is how GoogleTest prints
# a parameter that has no PrintTo.
foreach(program IN LISTS PROGRAMS)
    execute_process(COMMAND "${program}" --gtest_list_tests OUTPUT_VARIABLE listing RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "${program} --gtest_list_tests failed (${rc})")
    endif()
    string(REGEX MATCHALL "[^\n]*GetParam\\(\\) = [^\n]*(-byte object|pointing to)[^\n]*" unreadable "${listing}")
    foreach(line IN LISTS unreadable)
        string(STRIP "${line}" line)
        string(APPEND found "  ${program}: ${line}\n")
    endforeach()
endforeach()
if(found)
    message(FATAL_ERROR "Cases printed without a PrintTo for their parameter:\n${found}")
endif()
