# cmake -DFROM=file -DTO=file -P CopyIfMissing.cmake: copies FROM to TO
# unless TO is there already, so a file the user has edited is kept.
if(NOT EXISTS "${TO}")
    file(COPY_FILE "${FROM}" "${TO}")
endif()
