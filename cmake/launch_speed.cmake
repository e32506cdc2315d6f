# What a process pays before main. The dynamic loader looks up by name every symbol a library refers to
# that another module could define in its stead: in the game's libraries that was every call through a
# vtable, every function address and every function reached through the GOT, tens of thousands of lookups
# in each process start (the game, qarvo-sim, every test program). Functions are now bound to the
# library's own definition when it is linked; data (a header's inline variable, a function's static, type
# information) stays shared by every module as before, so there is still one of each.
function(qarvo_bind_functions_locally target)
  target_link_options(${target} PRIVATE LINKER:-Bsymbolic-functions)
endfunction()
