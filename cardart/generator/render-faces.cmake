# Renders the 52 faces of an SVG deck, one PNG per card named by its id (100 x suit + rank),
# 71 x 96 pixels each.
#   RSVG    rsvg-convert
#   SVG     the deck (.svg or .svgz) with one element per card
#   NAMING  RANK_SUIT ("king_club") or SUIT_RANK ("club_king"): how the deck names its cards
#   FIT     ON when the deck's cards are not drawn at 71 x 96 and must be scaled to it
#   OUT     folder for the PNGs
foreach(var RSVG SVG NAMING OUT)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "render-faces: ${var} is not set")
  endif()
endforeach()

set(suits club diamond heart spade)
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
set(size_args)
if(FIT)
  set(size_args --width 71 --height 96)
endif()

set(suit 0)
foreach(suit_name IN LISTS suits)
  math(EXPR suit "${suit} + 1")
  foreach(rank RANGE 2 14)
    if(rank EQUAL 14)
      set(rank_name 1)
    elseif(rank EQUAL 11)
      set(rank_name jack)
    elseif(rank EQUAL 12)
      set(rank_name queen)
    elseif(rank EQUAL 13)
      set(rank_name king)
    else()
      set(rank_name ${rank})
    endif()
    if(NAMING STREQUAL "RANK_SUIT")
      set(element ${rank_name}_${suit_name})
    else()
      set(element ${suit_name}_${rank_name})
    endif()
    math(EXPR id "${suit} * 100 + ${rank}")
    execute_process(
      COMMAND ${RSVG} --export-id ${element} ${size_args} --output ${OUT}/${id}.png ${SVG}
      RESULT_VARIABLE result
      ERROR_VARIABLE error)
    if(NOT result EQUAL 0)
      message(FATAL_ERROR "render-faces: ${element} of ${SVG}: ${error}")
    endif()
  endforeach()
endforeach()
