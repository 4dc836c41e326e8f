# Writes a header with a hash of the code behind each front end, so that a change to one of them
# bakes its own assets again and leaves the others' alone. Front ends never include each other.
set(header "#pragma once\n\nnamespace mossbay::bake {\n")
foreach(front_end figures places sounds)
    file(GLOB_RECURSE files ${BAKER}/core/*pp ${BAKER}/driver/*pp ${BAKER}/${front_end}/*pp)
    set(hashes "")
    foreach(file ${files})
        file(SHA1 ${file} hash)
        string(APPEND hashes ${hash})
    endforeach()
    string(SHA1 stamp "${hashes}")
    string(APPEND header "inline constexpr char ${front_end}_code[] = \"${stamp}\";\n")
endforeach()
file(WRITE ${OUTPUT} "${header}}\n")
