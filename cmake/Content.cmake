set(TRELVONIC_CONTENT_DIR ${PROJECT_BINARY_DIR}/content)
set(TRELVONIC_TABLES_FILE ${TRELVONIC_CONTENT_DIR}/config/datas/all_config_data.data)

set(cache_home "$ENV{XDG_CACHE_HOME}")
if(NOT cache_home)
  set(cache_home "$ENV{HOME}/.cache")
endif()
set(pack_options --out ${TRELVONIC_CONTENT_DIR} --icons ${cache_home}/trelvonic/icons.json)
list(APPEND pack_options --language $<IF:$<BOOL:${TRELVONIC_TRADITIONAL}>,zhtw,zhcn>)
if(TRELVONIC_DENSE_ART)
  list(APPEND pack_options --dense)
endif()

# The packer lists what it read and wrote for Ninja, so that a build runs it only once one of those changes,
# and it rewrites only the files whose bytes change. The check that the code asks only for texts that the
# tables hold reads the code, and runs apart, when the code or the texts change.
set(TRELVONIC_CONTENT_STAMP ${PROJECT_BINARY_DIR}/stamps/content)
add_custom_command(OUTPUT ${TRELVONIC_CONTENT_STAMP}
  COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tools/pack ${pack_options} --only content
    --stamp ${TRELVONIC_CONTENT_STAMP} --depfile ${TRELVONIC_CONTENT_STAMP}.d --byproduct ${TRELVONIC_TABLES_FILE}
  BYPRODUCTS ${TRELVONIC_TABLES_FILE}
  DEPFILE ${TRELVONIC_CONTENT_STAMP}.d
  COMMENT "Packing content"
  VERBATIM)
set(code_stamp ${PROJECT_BINARY_DIR}/stamps/content-code)
add_custom_command(OUTPUT ${code_stamp}
  COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tools/pack ${pack_options} --only code
    --stamp ${code_stamp} --depfile ${code_stamp}.d
  DEPENDS ${TRELVONIC_CONTENT_STAMP}
  DEPFILE ${code_stamp}.d
  COMMENT "Checking the code's text keys"
  VERBATIM)
add_custom_target(content ALL DEPENDS ${TRELVONIC_CONTENT_STAMP} ${code_stamp})
